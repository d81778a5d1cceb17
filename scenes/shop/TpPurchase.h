#pragma once
// The writes of one point purchase: the payment, the product's status and
// stock, and what the product grants are saved together
// (UserDatas::SaveChange), all of them or none. When the disk refuses the
// change, every record is back as its file holds it, in memory too.
#include "masterdata/ids/TpProductID.h"

namespace ShopScene {

class TpPurchase {
 public:
  struct Result {
    bool Saved = false;  // paid, marked and granted, on file
    bool Succeeded() const { return Saved; }
  };

  // Buys product for its price from the live balance.
  static Result Commit(ID::TpProductID product);
};

}  // namespace ShopScene
