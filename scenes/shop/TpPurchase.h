#pragma once
// The writes of one point purchase, ordered so that a crash or a failed
// write between them can only favour the player: first what the product
// grants, then its status and stock, and the points last. Points are never
// taken for a product that was not granted and marked; a write that fails
// leaves its record in memory as its file holds it, and the later writes are
// not made.
#include "masterdata/ids/TpProductID.h"

namespace ShopScene {

class TpPurchase {
 public:
  struct Result {
    bool Granted = false;  // the contents are in the save data
    bool Marked = false;   // the product's status and stock are saved
    bool Paid = false;     // the points are taken and saved
    bool Succeeded() const { return Granted && Marked && Paid; }
  };

  // Buys product for its price from the live balance.
  static Result Commit(ID::TpProductID product);
};

}  // namespace ShopScene
