/*
 * Turns the machine's physical memory into a memory class. When the user picks a heap size at or
 * above that class, it warns that half the class is the advice and falls back to the table item
 * marked for that class, then stores the list either way.
 */
#include "app/heap_size_advice.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "core/choice_tables.h"

namespace tamsendor::app {

namespace {

// The item to fall back on for the memory class, or -1: other classes keep the user's choice.
int ItemForMemoryClass(int memoryClass) {
  for (std::size_t item = 0; item < core::kHeapSizeChoices.size(); ++item) {
    if (core::kHeapSizeChoices[item].ChosenForMemoryClass == memoryClass)
      return static_cast<int>(item);
  }
  return -1;
}

}  // namespace

int MemoryClassOf(std::uint64_t totalPhysicalBytes) {
  // Capped at 1500 MB before the narrowing cast. For example, 2 GB gives 2048, which is kept as
  // 1500; no band below catches that, so 1500 is returned as it is.
  const std::uint64_t megabytes = std::min<std::uint64_t>(totalPhysicalBytes / 1048576, 1500);
  const int mb = static_cast<int>(megabytes);
  if (mb > 950 && mb < 1100)
    return 1024;
  if (mb > 470 && mb < 550)
    return 512;
  if (mb > 200 && mb < 290)
    return 256;
  if (mb > 90 && mb < 150)
    return 128;
  return mb;
}

void HeapSizeAdvice::ComputeMemoryClass() {
  memoryClass_ = MemoryClassOf(host_.TotalPhysicalMemory());
}

void HeapSizeAdvice::HeapsizeBoxChange() {
  const core::HeapSizeChoice* item = core::RowAt(core::kHeapSizeChoices, heapsize_.box.ItemIndex());
  const int chosen = item != nullptr ? item->Megabytes : 0;
  ComputeMemoryClass();
  if (chosen >= memoryClass_) {
    dialogs_.ShowWarning("The recommended (maximum) size: " + std::to_string(memoryClass_ / 2) +
                         " MB");
    const int fallback = ItemForMemoryClass(memoryClass_);
    // With no item marked for the class, the user's pick stays.
    if (fallback >= 0)
      heapsize_.box.SetItemIndex(fallback);
  }
  WriteStoredList(registry_, heapsize_);
}

}  // namespace tamsendor::app
