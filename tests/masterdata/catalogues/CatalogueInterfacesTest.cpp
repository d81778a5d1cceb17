// The registry finds this catalogue's types under the interfaces they declare.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "masterdata/id/IReleasableContent.h"
#include "masterdata/id/IResourceID.h"
#include "masterdata/id/IValsetIDSOOwner.h"
#include "masterdata/ids/TypeID.h"

namespace {

using ID::TypeID;

// The implementers among the given registry values, in registry order.
std::vector<TypeID> Among(const ID::InterfaceInfo& iface, std::vector<TypeID> ours) {
  // The registry may also answer with types from elsewhere, so its answer is filtered down to
  // ours. The walk goes over the found list, not over ours, so the result keeps registry order and
  // the expected lists below must be written in that order.
  std::vector<TypeID> found = TypeID::FindInterfaceID(iface);
  std::vector<TypeID> out;
  for (TypeID id : found)
    if (std::find(ours.begin(), ours.end(), id) != ours.end()) out.push_back(id);
  return out;
}

TEST(CatalogueInterfaces, SkinsNameAssetsAndReleasableContentIsFiltered) {
  const std::vector<TypeID> resources{TypeID::BackGround2d,    TypeID::BackGroundSkin, TypeID::CenterInfoSkin,
                                      TypeID::FlickNoteSkin,   TypeID::GaugeSkin,      TypeID::LaneSkin,
                                      TypeID::MeasureLineSkin, TypeID::PlayHeaderSkin, TypeID::SlideNoteSkin,
                                      TypeID::TapNoteSkin,     TypeID::TransitionSkin};
  std::vector<TypeID> everyOurs = resources;
  // Types that don't implement IResourceID are mixed in on purpose. The first check would pass
  // trivially with resources alone; with these added, a type wrongly reported under the interface,
  // such as Skin or JudgeTextSkin, makes the lists differ.
  for (TypeID id : {TypeID::JudgeTextSkin, TypeID::Song, TypeID::SlideVertex, TypeID::Skin, TypeID::Judge,
                    TypeID::Scene, TypeID::ReleasableContent})
    everyOurs.push_back(id);
  EXPECT_EQ(Among(ID::iface::IResourceID::Info(), everyOurs), resources);
  // LaneSkin is in this answer and in the one above, so one type can declare several interfaces.
  EXPECT_EQ(Among(ID::iface::IReleasableContent::Info(), everyOurs),
            (std::vector<TypeID>{TypeID::JudgeTextSkin, TypeID::LaneSkin, TypeID::Song}))
      << "the shared record shape carries the getters without declaring the interface";
  EXPECT_EQ(Among(ID::iface::IValsetIDSOOwner::Info(), everyOurs), std::vector<TypeID>{TypeID::Song});

  for (TypeID id : everyOurs) EXPECT_NE(id.RawType(), nullptr) << id.EnumName();
  EXPECT_EQ(TypeID::Song.EnumCount(), 300);
  EXPECT_EQ(TypeID::ConfigJudgeAdjust.EnumCount(), 80);
}

}  // namespace
