// An intrusive list that may be changed in any way while it is being walked.
#pragma once

#include <cstdint>

namespace brumax {

// Joining and leaving cost no allocation. Items that join during a walk wait for the next one.
// Walks of the same list don't nest.
template <typename T>
class LiveList {
 public:
  // An item's place in one list. It leaves the list when it is destroyed.
  class Link {
   public:
    Link() = default;
    Link(const Link&) = delete;
    Link& operator=(const Link&) = delete;
    ~Link() { Leave(); }

    bool IsLinked() const { return list; }
    void Leave() {
      if (!list) return;
      if (list->cursor == this) list->cursor = next;
      (previous ? previous->next : list->first) = next;
      (next ? next->previous : list->last) = previous;
      list = nullptr;
    }

   private:
    friend LiveList;
    Link* next = nullptr;
    T* item = nullptr;
    uint64_t joinedInWalk = 0;
    Link* previous = nullptr;
    LiveList* list = nullptr;
  };

  LiveList() = default;
  LiveList(const LiveList&) = delete;
  LiveList& operator=(const LiveList&) = delete;
  ~LiveList() {
    while (first) first->Leave();
  }

  bool IsEmpty() const { return !first; }
  T* Front() const { return first ? first->item : nullptr; }

  void Append(Link& link, T& item) {
    link.Leave();
    link.next = nullptr;
    link.item = &item;
    link.joinedInWalk = walks;
    link.previous = last;
    link.list = this;
    (last ? last->next : first) = &link;
    last = &link;
  }

  template <typename Visit>
  void ForEach(Visit visit) {
    ++walks;
    cursor = first;
    while (cursor && cursor->joinedInWalk != walks) {
      T& item = *cursor->item;
      cursor = cursor->next;
      visit(item);
    }
    cursor = nullptr;
  }

 private:
  Link* first = nullptr;
  Link* last = nullptr;
  Link* cursor = nullptr;
  uint64_t walks = 0;
};

}  // namespace brumax
