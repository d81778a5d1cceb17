// The registry of ID types: ID::TypeID and the rows behind it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/core/TypeInfo.h"
#include "masterdata/id/IDTypeInfo.h"
#include "masterdata/id/IDTypeRegistry.h"
#include "masterdata/id/IReleasableContent.h"
#include "masterdata/id/IResourceID.h"
#include "masterdata/id/IValsetIDSOOwner.h"
#include "masterdata/ids/DifficultID.h"
#include "masterdata/ids/TypeID.h"
#include "masterdata/testids/SampleSlotID.h"

namespace {

using ID::TypeID;

// Checks the registry of ID types from two sides: TypeID, whose values each stand for an ID type,
// and IDTypeRegistry, which finds a type's row by its full name. From a TypeID value, RawType
// leads to the row, and the row leads on to the interfaces and the record class. The two sides do
// not cover the same set: a TypeID value may have no type behind it, and the sample types have a
// row but no TypeID value. Rows and enum tables are compared by address, since each type has just
// one.
TEST(TypeID, ValuesFollowTheFixedOrder) {
  EXPECT_EQ(TypeID::Count(), 139);
  // The first and last entries pin both ends: 139 values run from 0 to 138.
  const std::vector<std::pair<const TypeID*, int>> cases{
      {&TypeID::Actor, 0}, {&TypeID::ContentState, 12}, {&TypeID::Difficult, 23}, {&TypeID::Song, 124},
      {&TypeID::VZoom, 138},
  };
  for (auto [id, number] : cases) EXPECT_EQ(id->IntValue(), number) << id->EnumName();
  EXPECT_EQ(TypeID::Parse("Difficult"), TypeID::Difficult);
  EXPECT_EQ(TypeID::Parse("DifficultID").IntValue(), -1) << "the stem is parsed, not the type name";
  // 500 lies above the last value, so Clamp brings it down to 138, which is VZoom.
  TypeID high(500);
  high.Clamp();
  EXPECT_EQ(high, TypeID::VZoom);
}

// All these forms grow from the value name "Difficult" by adding fixed text before and after it. A
// name can be formed without a type to match: the record and ScriptableObject names are there, yet
// both type lookups at the end give null.
TEST(TypeID, NameFormsOfAValue) {
  TypeID d = TypeID::Difficult;
  EXPECT_EQ(d.TypeName(), "DifficultID");
  EXPECT_EQ(d.FullTypeName(), "ID.DifficultID");
  EXPECT_EQ(d.EnumTypeName(), "ID.DifficultID+Enum");
  EXPECT_EQ(d.AssetAddress(), "ID/DifficultID");
  EXPECT_EQ(d.ScriptableObjectTypeName(), "DifficultIDSO");
  EXPECT_EQ(d.ScriptableObjectTypeFullName(), "ID.DifficultIDSO");
  EXPECT_EQ(d.RecordName(), "ID.DifficultIDSO+Record");
  EXPECT_EQ(d.ScriptableObjectType(), nullptr);
  EXPECT_EQ(d.RecordType(), nullptr);
}

TEST(TypeID, ARegisteredValueLeadsToItsType) {
  TypeID d = TypeID::Difficult;
  ASSERT_NE(d.RawType(), nullptr);
  EXPECT_EQ(d.RawType(), &ID::DifficultID::StaticIDType());
  ASSERT_NE(d.EnumType(), nullptr);
  EXPECT_EQ(d.EnumType(), &engine::EnumTableOf<ID::DifficultID::Enum>());
  EXPECT_EQ(d.EnumCount(), 4);

  // CreateInstance returns an AnyID, whose type is known only at run time; As turns it back into
  // the typed value. DifficultID has four values, 0 to 3, so 9 is carried along but is not valid.
  ID::AnyID hard = d.CreateInstance(2);
  EXPECT_EQ(hard.EnumName(), "Hard");
  EXPECT_EQ(hard.As<ID::DifficultID>(), ID::DifficultID::Hard);
  EXPECT_EQ(d.CreateInstance(9).IntValue(), 9) << "any number, unchecked";
  EXPECT_FALSE(d.CreateInstance(9).IsValid());
}

// 200 is past the last value, 138. The type name is still formed, from the text for an undefined
// value plus "ID", and the lookups give null, so callers have to check the pointer before using
// it.
TEST(TypeID, AnUndefinedValueNamesNoType) {
  TypeID undefined(200);
  EXPECT_EQ(undefined.TypeName(), "Invalid (200)ID");
  EXPECT_EQ(undefined.RawType(), nullptr);
  EXPECT_EQ(undefined.EnumType(), nullptr);
}

TEST(TypeID, EnumCountOfAnUnregisteredTypeIsReported) {
  // Find a registry value whose type this program does not define.
  TypeID missing = TypeID::Invalid;
  // Takes the first value without a type. Which one that is depends on the types linked into the
  // program, so it is searched for and not named; Invalid remains as the sign that none was found.
  for (TypeID id : TypeID::MakeEnumerable())
    if (!id.RawType()) {
      missing = id;
      break;
    }
  // When every value has its type, the case cannot be set up, so the test is skipped and not
  // failed.
  if (!missing.IsValid()) GTEST_SKIP() << "every registry value has its type";
  engine::LogCapture log;
  EXPECT_EQ(missing.EnumCount(), 0);
  EXPECT_EQ(log.Texts(engine::LogLevel::Info),
            std::vector<std::string>{"Type ID." + missing.EnumName() + "ID+Enum is not exist."});
}

// The expected list is built the slow way, by asking every value's row in value order whether it
// implements the interface. Values without a row are passed over. Comparing whole lists checks
// content and order together.
TEST(TypeID, FindInterfaceIDKeepsTheImplementersInValueOrder) {
  const ID::InterfaceInfo* interfaces[] = {&ID::iface::IID::Info(), &ID::iface::IResourceID::Info(),
                                           &ID::iface::IReleasableContent::Info(),
                                           &ID::iface::IValsetIDSOOwner::Info()};
  for (const ID::InterfaceInfo* iface : interfaces) {
    SCOPED_TRACE(iface->FullName());
    std::vector<TypeID> expected;
    for (TypeID id : TypeID::MakeEnumerable())
      if (id.RawType() && id.RawType()->Implements(*iface)) expected.push_back(id);
    EXPECT_EQ(TypeID::FindInterfaceID(*iface), expected);
  }
  // The comparison above would also hold if both lists were empty, so two known implementers are
  // looked for by name.
  auto all = TypeID::FindInterfaceID(ID::iface::IID::Info());
  EXPECT_NE(std::find(all.begin(), all.end(), TypeID::Difficult), all.end());
  EXPECT_NE(std::find(all.begin(), all.end(), TypeID::ContentState), all.end());
  EXPECT_TRUE(std::is_sorted(all.begin(), all.end()));
}

TEST(IDTypeRegistry, EveryGeneratedTypeIsFoundByName) {
  // Types outside TypeID's list (such as the samples) are still found by name.
  const ID::IDTypeInfo* slot = ID::IDTypeRegistry::Find("ID.SampleSlotID");
  ASSERT_EQ(slot, &ID::SampleSlotID::StaticIDType());
  EXPECT_EQ(slot->Stem(), "SampleSlot");
  EXPECT_EQ(slot->Count(), 300);
  // Enum tables are found under the type's full name with "+Enum" added, the same form that
  // EnumTypeName gives.
  EXPECT_EQ(ID::IDTypeRegistry::FindEnum("ID.SampleSlotID+Enum"), &engine::EnumTableOf<ID::SampleSlotID::Enum>());
  EXPECT_EQ(ID::IDTypeRegistry::Find("ID.NoSuchID"), nullptr);
  EXPECT_EQ(ID::IDTypeRegistry::Find("SampleSlotID"), nullptr) << "full names only";
}

TEST(IDTypeRegistry, RowsKnowTheirInterfacesAndTables) {
  const ID::IDTypeInfo& slot = ID::SampleSlotID::StaticIDType();
  std::vector<std::string> declared;
  // Interfaces() keeps the order of declaration, so the names are compared as a list and not as a
  // set.
  for (const ID::InterfaceImpl& i : slot.Interfaces()) declared.push_back(i.info->FullName());
  EXPECT_EQ(declared, (std::vector<std::string>{"ID.IResourceID", "ID.IID", "ID.IReleasableContent",
                                                "IValsetIDSOOwner"}));
  EXPECT_TRUE(slot.HasRecordTable());
  ASSERT_NE(slot.RecordType(), nullptr);
  EXPECT_EQ(slot.RecordType()->FullName(), "ID.SampleSlotRecord");

  // TypeID is itself an ID type with a row of its own, but without a record table, so its record
  // type is null.
  const ID::IDTypeInfo& type = TypeID::StaticIDType();
  EXPECT_FALSE(type.HasRecordTable());
  EXPECT_EQ(type.RecordType(), nullptr);
  EXPECT_TRUE(type.Implements(ID::iface::IID::Info()));
  EXPECT_FALSE(type.Implements(ID::iface::IResourceID::Info()));
}

// The row is built by hand, borrowing the enum of DifficultID, so that its interface list has a
// single entry. The row of SampleSlotID lists ID.IID itself and could not show that the base is
// implied.
TEST(IDTypeRegistry, DeclaringAnInterfaceImpliesItsBases) {
  // A row that declares only IValsetIDSOOwner, which derives from ID.IID.
  ID::IDTypeInfo row("SampleOwner", 0, &ID::DifficultID::EnumNames,
                     [] () -> const engine::EnumTable& { return engine::EnumTableOf<ID::DifficultID::Enum>(); },
                     {ID::InterfaceImpl::Of<ID::iface::IValsetIDSOOwner, ID::SampleSlotID>()});
  EXPECT_TRUE(row.Implements(ID::iface::IValsetIDSOOwner::Info()));
  EXPECT_TRUE(row.Implements(ID::iface::IID::Info()));
  EXPECT_FALSE(row.Implements(ID::iface::IResourceID::Info()));
  // Implements follows base interfaces but FindOps does not, so a true answer from Implements is
  // no promise that FindOps returns a pointer for the same interface.
  EXPECT_EQ(row.FindOps(ID::iface::IID::Info()), nullptr) << "operations only of what it declares";
  EXPECT_EQ(row.FullName(), "ID.SampleOwnerID");
}

}  // namespace
