/*
 * Builds the strip in which someone speaks, and the page on which a boss does so. The strip gives
 * any typewriter its text box, pace and sound. The page loads the lines of each boss in advance,
 * but fills in name and portrait when a dialog starts.
 */
#include "content/hud/boss_dialog.h"

#include "content/hud/fighter_bars.h"
#include "content/templates/cast/bosses.h"
#include "content/widgets/motion.h"
#include "engine/audio/audio.h"

namespace brumax {

SpeechBox AddSpeechBox(GameObject& parent, Typewriter& typewriter) {
  const auto panel = Panel(parent).Named("SpeechBox").Size(1120, 150).At(kBottom, {0, 14});
  panel.With<Entrance>();
  const auto portrait = PortraitFrame(panel, 164, true).At(kBottomLeft, {24, 20});
  const auto speaker = Label(panel, "", kBodyText.Sized(30).In(Theme::kGold), TextAlign::Left)
                           .At(kTopLeft, {208, -16});
  typewriter.DialogBoxText = Paragraph(panel, "", kBodyText.Sized(27), TextAlign::Left)
                                 .FillWidth(208, 290)
                                 .FillHeight(54, 14);
  typewriter.DialogBoxText->verticalAlign = VerticalAlign::Top;
  typewriter.delay = 0.03f;
  typewriter.OnLetterTyped.Add([letters = 0]() mutable {
    // Ticks on the first, third and fifth letter and so on, as the count rises before the test.
    // The count lives in the handler and runs on from one text to the next.
    if (++letters % 2) Audio::Play(AudioClip("sound/ui_type"));
  });
  return {panel, portrait, speaker};
}

Dialog& AddBossDialog(GameObject& parent) {
  const auto page = Page(parent, "BossDialog").Hidden();
  auto& dialog = *page.With<Dialog>();
  // The pause button stays within reach; the game's actions rest anyway while the page shows.
  Cover(page, Theme::kInk.WithAlpha(0.2f))->blocksPointer = false;
  const SpeechBox box = AddSpeechBox(page, dialog);
  // Counts through the enum's values, so entry n holds the lines of type n. A type added after the
  // dragon would get none unless this bound moves.
  for (int type = 0; type <= int(BossType::Dragon); ++type) {
    dialog.bossDialogs.push_back({BossLines(BossType(type))});
  }
  // The box is captured by copy, since the local one is gone by the time a dialog starts.
  dialog.OnDialogStarted.Add([box](BossType type) {
    const auto boss = ReadBossData(type);
    box.speaker->text = boss->enemyName;
    box.portrait->sprite = boss->bossImage;
  });

  const auto buttons = Row(box.panel, 12).At(kRight, {-28, 0});
  dialog.RestartButton =
      IconButton(buttons, "ReadAgain", "restart").OnClick(dialog, &Dialog::ReadAgain);
  // Escape pauses, as anywhere in a battle, rather than starting the fight.
  page->first = Button(buttons, "Close", "Fight", Tone::Primary, "swords")
                    .Width(176)
                    .OnClick(dialog, &Dialog::CloseDialogBox);
  return dialog;
}

}  // namespace brumax
