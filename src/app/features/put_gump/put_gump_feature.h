// SPDX-License-Identifier: MIT
#pragma once

#include <QAction>
#include <QObject>
#include <QPointer>

#include "app/features/client_feature.h"
#include "app/features/put_gump/put_gump_question.h"
#include "app/form/tform1.h"
#include "gumps/decode/gump_words.h"
#include "gumps/write/gump_put.h"

namespace tarvelin {

// The item into the client and back, in the menu "Klient", both enabled with a
// client folder (the put with an item too): "Uložit do klienta…" writes the item as exported into
// the folder's gump art (GumpPut), through the dialog of PutGumpDialog, and reads the client's
// files again so that a new body or worn gump shows at once; "Otevřít gump z klienta…" loads a gump
// of the folder as the item, named "gump N" where a file name would be.
class PutGumpFeature : public QObject {
  Q_OBJECT

 public:
  // Adds the menu items to form's "Klient", after those there already. Both
  // must outlive the feature, which takes its menu items away when it goes.
  PutGumpFeature(TForm1& form, ClientFeature& client);
  ~PutGumpFeature() override;

  QAction* mnPutGump;   // "Uložit do klienta…"
  QAction* mnOpenGump;  // "Otevřít gump z klienta…"

  void PutGumpClick();
  void OpenGumpClick();

 private:
  void RetranslateTexts();
  // Both items enabled with a client folder, else saying why not.
  void EnableMenuItems();
  // Puts gump in as each of ids, then has the client's files read again; the
  // report of what was written. Raises GumpPut's errors, after reading the
  // files again when a gump was written before the failure.
  QString Put(GumpPut& put, const std::vector<std::int32_t>& ids, const GumpWords& gump);

  TForm1& form_;
  ClientFeature& client_;
  // The menu items, which belong to the menu, which may go first.
  QPointer<QAction> put_item_;
  QPointer<QAction> open_item_;
  // The last answers, proposed the next time.
  PutGumpQuestion last_;
  int last_opened_ = 0;
};

}  // namespace tarvelin
