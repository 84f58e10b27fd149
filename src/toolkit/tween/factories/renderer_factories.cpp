#include "engine/render/line_renderer.h"
#include "toolkit/tween/factories/property_tween.h"

namespace brumax::Tamsel::Zestor {
namespace {

PropertyBlock& BlockOf(Material& material) { return material; }
PropertyBlock& BlockOf(Renderer& renderer) { return renderer.overrides; }

template <typename Owner, typename T>
TweenOf<T> TweenNamed(Owner& target, std::string_view property,
                      T (PropertyBlock::*get)(std::string_view) const,
                      void (PropertyBlock::*set)(std::string_view, T), T to, float duration) {
  const std::string name(property);
  return TweenProperty(
      target, [name, get](Owner& owner) { return (BlockOf(owner).*get)(name); },
      [name, set](Owner& owner, T value) { (BlockOf(owner).*set)(name, value); }, to, duration);
}

using Block = PropertyBlock;

}  // namespace

TweenOf<Color> Zestor::ZestyColour(Material& material, Color to, float duration) {
  return TweenProperty(material, &Material::MainColor, &Material::SetMainColor, to, duration);
}

TweenOf<float> Zestor::ZestyAlpha(Material& material, float to, float duration) {
  return TweenProperty(
      material, [](Material& m) { return m.MainColor().a; },
      [](Material& m, float alpha) { m.SetMainColor(m.MainColor().WithAlpha(alpha)); }, to,
      duration);
}

Tween Zestor::ZestyFloatProperty(Material& material, std::string_view property, float to,
                                 float duration) {
  return TweenNamed(material, property, &Block::GetFloat, &Block::SetFloat, to, duration);
}

Tween Zestor::ZestyVectorProperty(Material& material, std::string_view property, Vec4 to,
                                  float duration) {
  return TweenNamed(material, property, &Block::GetVector, &Block::SetVector, to, duration);
}

Tween Zestor::ZestyColourProperty(Material& material, std::string_view property, Color to,
                                  float duration) {
  return TweenNamed(material, property, &Block::GetColor, &Block::SetColor, to, duration);
}

TweenOf<float> Zestor::ZestyFloatProperty(Renderer& renderer, std::string_view propertyName,
                                          float to, float duration) {
  return TweenNamed(renderer, propertyName, &Block::GetFloat, &Block::SetFloat, to, duration);
}

TweenOf<Vec4> Zestor::ZestyVectorProperty(Renderer& renderer, std::string_view propertyName,
                                          Vec4 to, float duration) {
  return TweenNamed(renderer, propertyName, &Block::GetVector, &Block::SetVector, to, duration);
}

TweenOf<Color> Zestor::ZestyColorProperty(Renderer& renderer, std::string_view propertyName,
                                          Color to, float duration) {
  return TweenNamed(renderer, propertyName, &Block::GetColor, &Block::SetColor, to, duration);
}

TweenOf<float> Zestor::ZestyWidth(LineRenderer& lineRenderer, float to, float duration) {
  return TweenField(lineRenderer, &LineRenderer::widthMultiplier, to, duration);
}

TweenOf<float> Zestor::ZestyStartWidth(LineRenderer& lineRenderer, float to, float duration) {
  return TweenField(lineRenderer, &LineRenderer::startWidth, to, duration);
}

TweenOf<float> Zestor::ZestyEndWidth(LineRenderer& lineRenderer, float to, float duration) {
  return TweenField(lineRenderer, &LineRenderer::endWidth, to, duration);
}

}  // namespace brumax::Tamsel::Zestor
