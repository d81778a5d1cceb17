#pragma once
// The release rule of releasable content: only a value whose record is in the
// state Release is on display.
#include <algorithm>
#include <iterator>
#include <type_traits>
#include <vector>

#include "masterdata/id/IReleasableContent.h"
#include "masterdata/ids/ContentStateID.h"

namespace ID {

struct ReleasableContentIDExtensions {
  template <IReleasableContent T>
  static bool IsDisplay(const T& id) {
    return id.ReleaseStateID() == ContentStateID::Release;
  }

  // The displayable values of ids in their order; with isSort ordered by
  // OrderIndex, equal keys keeping their order.
  template <class TSequence>
  static auto WhereDisplay(const TSequence& ids, bool isSort) {
    using T = std::remove_cvref_t<decltype(*std::begin(ids))>;
    std::vector<T> out;
    for (T id : ids)
      if (IsDisplay(id)) out.push_back(id);
    if (isSort)
      std::stable_sort(out.begin(), out.end(), [](const T& a, const T& b) { return a.OrderIndex() < b.OrderIndex(); });
    return out;
  }
};

}  // namespace ID
