// SPDX-License-Identifier: MIT
// The error box: an error ends its handler and the handlers it is nested in,
// and is shown once.
#include "app/form/handler_runner.h"

#include <QLineEdit>
#include <QTimer>
#include <new>

#include "base/error.h"
#include "window_fixture.h"

namespace tarvelin::testing {
namespace {

// Runs handlers that throw and compares FakeDialogs' error list with what the user should be
// shown. Run turns an escaping exception into one entry, adding a full stop where the text lacks
// one. Nested and Pump both let another Run start inside a running handler, and differ in what an
// inner error does: under Nested it ends the outer handler too, under Pump the outer one carries
// on.
TEST(HandlerRunnerTest, ShowsAnEscapedErrorOnceWithTheFullStopRule) {
  FakeDialogs dialogs;
  HandlerRunner runner(dialogs);
  runner.Run([] { throw Error("Stream read error"); });
  runner.Run([] { throw std::runtime_error("Ends with a stop."); });
  // A failed allocation says so in the program's words, not as "std::bad_alloc".
  runner.Run([] { throw std::bad_alloc(); });
  runner.Run([] { throw std::bad_array_new_length(); });
  runner.Run([] {});
  EXPECT_EQ(dialogs.errors, (std::vector<QString>{"Stream read error.", "Ends with a stop.",
                                                  "Not enough memory to complete the operation.",
                                                  "Not enough memory to complete the operation."}));
}

TEST(HandlerRunnerTest, NestedErrorEndsTheOuterHandlerTooAndIsShownOnce) {
  FakeDialogs dialogs;
  HandlerRunner runner(dialogs);
  QLineEdit field;
  // This slot starts an inner Run while the outer one is active, with Qt's signal code between
  // them. Qt does not support exceptions crossing a signal emission, so the error has to reach the
  // outer handler another way.
  QObject::connect(&field, &QLineEdit::textChanged,
                   [&] { runner.Run([] { throw Error("'x' is not a valid integer value"); }); });
  bool outer_went_on = false;
  runner.Run([&] {
    runner.Nested([&] { field.setText("x"); });
    outer_went_on = true;
  });
  EXPECT_FALSE(outer_went_on);
  EXPECT_EQ(field.text(), "x") << "the field itself took the text";
  EXPECT_EQ(dialogs.errors, (std::vector<QString>{"'x' is not a valid integer value."}));
}

TEST(HandlerRunnerTest, HandlerRunInsideAPumpShowsItsOwnErrorAndThePumpingOneGoesOn) {
  FakeDialogs dialogs;
  HandlerRunner runner(dialogs);
  // A zero timer fires once events are processed, so this handler runs inside Pump.
  QTimer::singleShot(0, [&] { runner.Run([] { throw Error("pending"); }); });
  bool went_on = false;
  runner.Run([&] {
    runner.Pump();
    went_on = true;
  });
  EXPECT_TRUE(went_on);
  EXPECT_EQ(dialogs.errors, (std::vector<QString>{"pending."}));
}

}  // namespace
}  // namespace tarvelin::testing
