#pragma once
// A banded report layout and its run.
//
// A layout is a subclass: its constructor builds the design (page settings,
// sections, controls in twips), its event overrides move, resize, hide and
// re-text controls while the run goes on. A run makes one pass over the data
// and produces pages (Document); the preview, printer and exporters read
// those pages.
//
// Event order of a run (one pass over the data, never fetched twice):
//   dataInitialize, reportStart, (page geometry frozen)
//   per record: fetchData → group footers of changed groups (innermost first)
//               → group headers (outermost first) → detail Format → place
//   a page opens lazily when a section needs room: pageStart, report header
//   (page 1), page header, repeated group headers; so the Format of the
//   section that opened the page comes before that page's pageStart.
//   a page closes with the page footer (Format, BeforePrint, place), pageEnd.
//   end of data: noData when no record came; open groups close, report
//   footer, last page closes, reportEnd.

#include "platform/report/DataSource.h"
#include "platform/report/Document.h"
#include "platform/report/Fields.h"
#include "platform/report/PageSettings.h"
#include "platform/report/Section.h"
#include "platform/report/Toolbar.h"

#include <QObject>

#include <memory>
#include <type_traits>

namespace rpt {

class Runner;

enum class EmptyReport { PageSections, NoPages };
enum class RunState { Idle, Running, Done, Stopped };

class Report : public QObject {
    Q_OBJECT
public:
    explicit Report(QString name, QObject* parent = nullptr);
    ~Report() override;

    const QString& name() const { return name_; }
    QString caption;  // the document's Turkish name: the preview's title
    QString tag;
    int zoom = 100;  // percent; −1 fits the width
    bool maximized = false;
    // Escape closes the preview (after the layout's keyDown saw it); layouts
    // whose preview must stay open on Escape clear it.
    bool escapeCloses = true;
    EmptyReport emptyReport = EmptyReport::PageSections;
    double printWidth = 0;  // design width; 0 = paper width less the margins
    // A layout that narrows itself to the room between its margins sets the
    // narrowest width it still prints whole at (twips): margins that leave
    // less are refused with a word when they are set (MarginEditor).
    double narrowestWidth = 0;

    // The caption; a layout without one is shown as "Rapor", never by its
    // internal name.
    QString windowTitle() const { return caption.isEmpty() ? QStringLiteral("Rapor") : caption; }

    PageSettings& pageSettings() { return pageSettings_; }
    PrinterSettings& printer() { return printer_; }
    Fields& fields() { return fields_; }
    Toolbar& toolbar() { return toolbar_; }
    Document& pages() { return pages_; }
    const Document& pages() const { return pages_; }
    int pageNumber() const;

    Section& reportHeader() { return *reportHeader_; }
    Section& pageHeader() { return *pageHeader_; }
    Section& detail() { return *detail_; }
    Section& pageFooter() { return *pageFooter_; }
    Section& reportFooter() { return *reportFooter_; }
    // Group bands, outermost first; `field` empty makes a keyless group.
    std::pair<Section&, Section&> addGroup(const QString& name, const QString& field = QString());
    Section* groupHeader(const QString& name) const;
    Section* groupFooter(const QString& name) const;
    int groupCount() const;

    // Report-wide lookups, case-insensitive; nullptr (and a debug line) when missing.
    Control* control(QStringView name) const;
    Control* control(QStringView prefix, int number) const;
    TextControl* text(QStringView name) const { return dynamic_cast<TextControl*>(control(name)); }
    // Typed lookup: find<LineControl>(u"Line1"); nullptr when missing or of another kind.
    template <class T> T* find(QStringView name) const { return dynamic_cast<T*>(control(name)); }

    // Bound layouts take their records from a source; others override fetchData.
    void setSource(std::unique_ptr<DataSource> source);

    // ---- running ----
    RunState state() const;
    bool isRunning() const { return state() == RunState::Running; }
    void begin();              // starts a run (pages cleared)
    bool step();               // one record; false when the run is over
    bool runSlice(int ms);     // steps for about ms milliseconds; false when over
    void run();                // the whole run, without a window
    void stop();               // ends generation, keeps the pages made so far
    // Discards the pages and runs again. When a preview drives the report it
    // continues the run in slices; otherwise the run completes here.
    void restart();
    void setDriven(bool driven) { driven_ = driven; }
    QString lastError() const;

    // The preview's entry points into the layout's events.
    void clickTool(int index);
    void raiseKeyDown(int vk, int shift) { keyDown(vk, shift); }
    void raiseKeyPress(int ch) { keyPress(ch); }
    // Closes the preview; terminate() runs once for the showing.
    void unload();
    // Raises terminate() when a run began since it last ran: at the end of a
    // showing, and when a layout made by make() is destroyed (so a layout only
    // run unseen gets it too). Never twice for one run.
    void raiseTerminate();

    // Construction helper: virtual calls do not dispatch in a constructor.
    void callInitialize() { initialize(); }

Q_SIGNALS:
    void pageAdded(int count);
    void runFinished();
    void restarted();
    void unloadRequested();
    void failed(const QString& message);

protected:
    virtual void initialize() {}
    virtual void dataInitialize() {}
    virtual void reportStart() {}
    virtual void fetchData(bool& eof) { (void)eof; }
    virtual void noData() {}
    virtual void pageStart() {}
    virtual void pageEnd() {}
    virtual void reportEnd() {}
    virtual void toolbarClick(Tool& tool) { (void)tool; }
    virtual void keyDown(int vk, int shift) { (void)vk; (void)shift; }
    virtual void keyPress(int ch) { (void)ch; }
    virtual void terminate() {}

private:
    friend class Runner;
    QString name_;
    PageSettings pageSettings_;
    PrinterSettings printer_;
    Fields fields_;
    Toolbar toolbar_;
    Document pages_;
    std::unique_ptr<Section> reportHeader_, pageHeader_, detail_, pageFooter_, reportFooter_;
    struct Group;
    std::vector<std::unique_ptr<Group>> groups_;
    std::unique_ptr<DataSource> source_;
    std::unique_ptr<Runner> runner_;
    bool driven_ = false;
    bool terminatePending_ = false;
};

namespace internal {
// The object make() builds: the layout itself, whose destruction begins here,
// while the layout's own terminate() can still be dispatched.
template <class L> class Made final : public L {
public:
    using L::L;
    ~Made() override { this->raiseTerminate(); }
};
}  // namespace internal

// Builds a layout and raises its Initialize once. Destroying it raises
// terminate() when a run is pending one.
template <class L, class... A> std::unique_ptr<L> make(A&&... args)
{
    static_assert(!std::is_final_v<L>, "a layout made by rpt::make must not be final (it is destroyed through it)");
    auto r = std::make_unique<internal::Made<L>>(std::forward<A>(args)...);
    r->callInitialize();
    return r;
}

// VB-like CStr: whole numbers without decimals, "." as the decimal point,
// dates as dd.MM.yyyy.
QString cstr(const QVariant& v);

}  // namespace rpt
