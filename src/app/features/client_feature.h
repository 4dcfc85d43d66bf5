// SPDX-License-Identifier: MIT
#pragma once

#include <QAction>
#include <QObject>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <vector>

#include "app/form/tform1.h"
#include "base/work_threads.h"
#include "preview/client_bodies.h"

namespace tarvelin {

// The game client's own bodies, in the menu "Klient": with a client folder
// chosen, the four bodies of the body radio group are the client's body gumps
// and the gargoyle man and woman are two more choices, checkable menu items kept
// consistent with the group; the skin hue recolours them as the game does. A
// body the folder lacks is the built-in one of that choice, and a gargoyle it
// lacks cannot be chosen, its tip naming the gump. The skin hue is one of the
// hue table's, and cannot be chosen without one. The folder and the skin hue
// are remembered between runs.
class ClientFeature : public QObject {
  Q_OBJECT

 public:
  // Adds the menu to form, and once the window has read its hue table (the
  // event is queued after the window's start-up), takes up the remembered skin
  // hue and starts reading the remembered folder, whose bodies replace the
  // built-in ones when it has been read. form must outlive the feature.
  explicit ClientFeature(TForm1& form);
  // Waits for the remembered folder's read, when it is still going.
  ~ClientFeature() override;

  QAction* mnChooseClient;   // "Vybrat složku klienta…"
  QAction* mnBuiltInBodies;  // "Vestavěná těla"
  QAction* mnGargoyle;       // "Gargoyl", body kGargoyleMan
  QAction* mnGargoyleWoman;  // "Gargoylka", body kGargoyleWoman
  QAction* mnSkinHue;        // "Barva kůže…"

  // The menu items' handlers.
  void ChooseClientClick();
  void BuiltInBodiesClick();
  void GargoyleClick(int body, bool checked);
  void SkinHueClick();

  // After this program has written into the client folder: FilesChanged, then
  // the folder's bodies read again and shown as a chosen folder's are, so that
  // a new body gump shows at once. Raises as choosing the folder.
  void ReadFolderAgain();

  // Whether the remembered folder is being read; the window shows the built-in
  // bodies meanwhile.
  bool ReadingRememberedFolder() const { return remembered_state_ != RememberedState::kNone; }

  // The client folder's bodies, or null while the built-in ones are shown.
  const ClientBodies* Client() const { return client_ ? &*client_ : nullptr; }
  std::int32_t SkinHue() const { return skin_hue_; }
  // With a client: its bodies as the scene shows them, under the skin hue, the
  // built-in ones standing in for those the folder lacks.
  std::vector<TBitmap32> ClientBitmaps() const;

 signals:
  // The scene was given other bodies or shown another body through this menu:
  // a client folder, the built-in bodies, a skin hue, a gargoyle.
  void BodiesShown();
  // The client folder's gump art was written: what was read of it is out of date.
  void FilesChanged();

 private:
  void RetranslateTexts();
  enum class RememberedState { kNone, kReading, kOvertaken };

  // Takes up the remembered skin hue, and starts reading the remembered folder
  // on a thread of its own, so that the window does not wait for it.
  void Restore();
  // On the window's thread, once the remembered folder is read: its bodies, as a
  // chosen folder's are, unless a folder was chosen meanwhile. A folder that no
  // longer reads gives one message, and the built-in bodies stay.
  void TakeRemembered();
  // Makes bodies' folder the client folder: its hues.mul when the program's
  // folder had none, its bodies in the scene, the menu items enabled.
  void UseClient(ClientBodies bodies);
  // The client's bodies under the skin hue in the scene; a skin hue the hue
  // table lacks is dropped, and reported once the bodies are shown.
  void ShowClientBodies();
  void ShowBodies(std::vector<TBitmap32> bodies);
  // Draws the chosen body again: the gargoyle chosen, else the group's body
  // through the group's own handler; a gargoyle that the client folder (if
  // any) lacks gives way to the group's body it replaced. While the remembered
  // folder is taken up, the group's body without the handler's magnifier refresh.
  void ChooseShownBody();
  bool HasBody(int body) const;
  // A body of the radio group was chosen: no gargoyle is.
  void FollowRadioGroup();
  void SetGargoyle(int body);
  void UpdateItems();

  TForm1& form_;
  std::vector<TBitmap32> built_in_;  // empty until client bodies first replace them
  std::optional<ClientBodies> client_;
  std::int32_t skin_hue_ = 0;
  int gargoyle_ = -1;    // the gargoyle body chosen, or -1 when the group's body is
  int group_index_ = 0;  // the group's body before a gargoyle was chosen
  // The remembered folder's read: what it read or raised, left by its thread
  // for the window's, which takes it after the thread has ended.
  RememberedState remembered_state_ = RememberedState::kNone;
  std::optional<ClientBodies> remembered_;
  std::exception_ptr remembered_error_;
  std::unique_ptr<BackgroundTask> reading_;  // last, so waited for first
  // While Restore takes up the remembered folder at start-up, before the mouse
  // has visited the preview: the magnifier keeps its empty background.
  bool restoring_ = false;
};

}  // namespace tarvelin
