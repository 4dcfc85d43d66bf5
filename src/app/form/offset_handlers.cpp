// SPDX-License-Identifier: MIT
// The hidden offset fields that the arrow pairs write.
#include "app/form/integer_text.h"
#include "app/form/tform1.h"

namespace tarvelin {

void TForm1::Edit1Change() {
  const int v = StrToInt(Edit1->text());
  scene_.SetOffsetX(v);
  ShowOffsetCaptions();
  PlaceItemLayer();
}

void TForm1::Edit2Change() {
  const int v = StrToInt(Edit2->text());
  // The up arrow counts up; the item moves up, towards smaller view rows.
  scene_.SetOffsetY(-v);
  ShowOffsetCaptions();
  PlaceItemLayer();
}

}  // namespace tarvelin
