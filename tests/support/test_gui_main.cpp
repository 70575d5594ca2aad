#include "platform/forms/AccessKeyFilter.h"
#include "platform/forms/KeyFilters.h"
#include "platform/forms/KeyNavigation.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    // As in the program: Enter on a focused button presses it, an
    // Alt+letter is an access key from every box of a window, a window takes
    // the keyboard back when a box over it goes, and a box refuses with a
    // word what would pass its length limit.
    forms::installButtonEnter(app);
    forms::installTurkishAccessKeys(app);
    forms::installKeyboardAfterBoxes(app);
    forms::installLengthLimitWord(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
