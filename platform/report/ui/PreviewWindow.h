#pragma once
// The preview of a report: a modal window with the layout's toolbar over a
// PreviewWidget. It runs the report in time slices so that the window stays
// responsive and "&Durdur" works mid-run; pages appear as they are made.

#include "platform/report/Report.h"

#include <QDialog>
#include <QPointer>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QToolBar;

namespace rpt {

class PreviewWidget;

class PreviewWindow : public QDialog {
    Q_OBJECT
public:
    explicit PreviewWindow(Report& report, QWidget* owner = nullptr);
    ~PreviewWindow() override;

    PreviewWidget* view() const { return view_; }
    Report& report() const { return report_; }
    QToolBar* toolBar() const { return bar_; }
    // The button widget of a tool (tests click it).
    QAction* toolAction(int index) const;
    // Runs the report (when it has no committed pages) and shows the window.
    int exec() override;
    // Starts the run without blocking (exec() calls it).
    void startRun();
    // Re-reads captions, tooltips and states from the toolbar model.
    void syncTools();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    bool handleKey(QKeyEvent* e);
    void buildTools();
    void onToolTriggered(int index);
    void engineAction(int index);
    void scheduleSlice();
    void runSlice();
    void updatePageBox();
    void find();
    void copyPage();

    Report& report_;
    PreviewWidget* view_ = nullptr;
    QToolBar* bar_ = nullptr;
    QList<QAction*> actions_;
    int builtCount_ = 0;
    QComboBox* zoomBox_ = nullptr;
    QLineEdit* pageBox_ = nullptr;
    QLabel* pageTotal_ = nullptr;
    bool slicePending_ = false;
    bool closing_ = false;
    QString findText_;
    int findPage_ = 0;
    int findItem_ = -1;
    int keepPage_ = -1;
};

// Where the preview opens on a screen whose free area (less panels and
// docks) is `available`: at most 900 × 1000, never larger than that area
// less the window frame, centred in it.
QRect previewGeometry(const QRect& available);

// Draws the program's toolbar icons: 101 green X, 102 blue W, 103 red stop
// sign with a white cross, 104 a figure with a pencil.
QIcon toolIcon(int id);

}  // namespace rpt
