#pragma once
// A record table for one ID type built in the test and installed as the
// type's table for the life of the object.
#include <functional>
#include <memory>

namespace tw::test {

template <class TID>
class ScopedTable {
 public:
  using Row = typename TID::RecordClass;
  using Table = typename TID::RecordsClass;

  // rows rows (every value's by default), each made by fill(number, row), and
  // an invalid row made by fill(-1, row).
  explicit ScopedTable(const std::function<void(int, Row&)>& fill = {}, int rows = TID::Count())
      : table(std::make_shared<Table>()) {
    for (int i = 0; i < rows; ++i) table->Records.push_back(Make(fill, i));
    table->InvalidRecord = Make(fill, -1);
    TID::SetInfo(table, true);
  }
  ~ScopedTable() { TID::Original.reset(); }
  ScopedTable(const ScopedTable&) = delete;
  ScopedTable& operator=(const ScopedTable&) = delete;

  Row& operator[](int number) { return number < 0 ? *table->InvalidRecord : *table->Records.at(static_cast<std::size_t>(number)); }

  std::shared_ptr<Table> table;

 private:
  static std::shared_ptr<Row> Make(const std::function<void(int, Row&)>& fill, int number) {
    auto row = std::make_shared<Row>();
    if (fill) fill(number, *row);
    return row;
  }
};

}  // namespace tw::test
