/*
 * Drives a report from a modal preview: startRun begins the run, and short slices queued on the
 * event loop make the pages, so clicks and keys are handled in between. The report's signals tell
 * the view when pages arrive, are finished or are started over. A tool button or key reaches the
 * layout through report_ first and the window's own action second, with closing_ checked after
 * each call because the layout may unload the report. Entry i of actions_ belongs to tool i of the
 * toolbar model, and syncTools copies the model's state onto the buttons.
 */
#include "platform/report/ui/PreviewWindow.h"

#include "platform/grid/VirtualKeys.h"
#include "platform/report/ui/PreviewWidget.h"
#include "platform/report/ui/ReportPrinter.h"
#include "platform/report/ReportFrame.h"
#include "platform/report/TextMeasurer.h"
#include "platform/sys/Prompter.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace rpt {

// Icons are painted at 16 × 16, except 104, which gets a 32 × 32 canvas because its figure uses
// coordinates up to 31. An unknown id returns a null icon, and syncTools then shows that tool's
// caption as text.
QIcon toolIcon(int id)
{
    const int size = id == 104 ? 32 : 16;
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    auto letter = [&](const QColor& c, const QString& s) {
        p.setBrush(c);
        p.setPen(Qt::NoPen);
        p.drawRoundedRect(QRectF(0.5, 0.5, size - 1, size - 1), 2, 2);
        QFont f(QStringLiteral("Liberation Sans"));
        f.setPixelSize(12);
        f.setBold(true);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(QRect(0, 0, size, size), Qt::AlignCenter, s);
    };
    switch (id) {
    case 101: letter(QColor(0, 128, 0), QStringLiteral("X")); break;
    case 102: letter(QColor(0, 70, 190), QStringLiteral("W")); break;
    case 103: {
        QPolygonF oct;
        // Starting at 22.5° puts flat edges at the top, bottom and sides. With radius 7.5 around
        // (8, 8) the corners lie between about 1.07 and 14.93, inside the 16-pixel canvas.
        for (int i = 0; i < 8; ++i) {
            const double a = (22.5 + 45 * i) * M_PI / 180;
            oct << QPointF(8 + 7.5 * std::cos(a), 8 + 7.5 * std::sin(a));
        }
        p.setBrush(QColor(200, 0, 0));
        p.setPen(Qt::NoPen);
        p.drawPolygon(oct);
        p.setPen(QPen(Qt::white, 2));
        p.drawLine(QPointF(5, 5), QPointF(11, 11));
        p.drawLine(QPointF(11, 5), QPointF(5, 11));
        break;
    }
    case 104: {
        p.setPen(QPen(Qt::black, 1.5));
        p.setBrush(QColor(250, 220, 180));
        p.drawEllipse(QPointF(11, 7), 4, 4);  // head
        p.drawLine(QPointF(11, 11), QPointF(11, 22));  // body
        p.drawLine(QPointF(11, 22), QPointF(6, 30));
        p.drawLine(QPointF(11, 22), QPointF(16, 30));
        p.drawLine(QPointF(11, 14), QPointF(20, 12));  // arm to the pencil
        QPainterPath pencil;
        pencil.moveTo(18, 26);
        pencil.lineTo(29, 3);
        pencil.lineTo(31, 4);
        pencil.lineTo(20, 27);
        pencil.closeSubpath();
        p.setBrush(QColor(240, 190, 0));
        p.drawPath(pencil);
        break;
    }
    default: return {};
    }
    return QIcon(pm);
}

namespace {
// The title bar and borders a window manager usually adds around the window.
constexpr QMargins kFrame(4, 32, 4, 4);
}  // namespace

// Returns the client rectangle, without the frame. On a 1920 × 1080 area at (0, 0) the client is
// clamped to 900 × 1000, the outer window is 908 × 1036 and is centred at (506, 22), so the result
// starts at (510, 54). The 200-pixel minimum can make the window taller than a tiny area; moving
// the top down to the area's top then keeps the caption reachable.
QRect previewGeometry(const QRect& available)
{
    const QMargins frame = kFrame;
    const QSize client(std::clamp(available.width() - frame.left() - frame.right(), 200, 900),
                       std::clamp(available.height() - frame.top() - frame.bottom(), 200, 1000));
    QRect outer(QPoint(0, 0), client.grownBy(frame));
    outer.moveCenter(available.center());
    outer.moveTop(std::max(outer.top(), available.top()));
    return outer.marginsRemoved(frame);
}

namespace {

// Gives the theme icon for a built-in tool and writes its fallback text. A null icon means that
// the desktop theme lacks the name or the action has none, and buildTools then shows the text.
QIcon engineIcon(ToolAction a, QString* fallbackText)
{
    const char* theme = nullptr;
    const char16_t* text = u"";
    switch (a) {
    case ToolAction::Contents: theme = "view-list-tree"; text = u"İçerik"; break;
    case ToolAction::Print: theme = "document-print"; text = u"Yazdır"; break;
    case ToolAction::Copy: theme = "edit-copy"; text = u"Kopyala"; break;
    case ToolAction::Find: theme = "edit-find"; text = u"Bul"; break;
    case ToolAction::SinglePage: theme = "zoom-fit-best"; text = u"1"; break;
    case ToolAction::MultiPage: theme = "view-grid"; text = u"4"; break;
    case ToolAction::ZoomOut: theme = "zoom-out"; text = u"−"; break;
    case ToolAction::ZoomIn: theme = "zoom-in"; text = u"+"; break;
    case ToolAction::PreviousPage: theme = "go-previous"; text = u"◀"; break;
    case ToolAction::NextPage: theme = "go-next"; text = u"▶"; break;
    case ToolAction::Back: theme = "go-previous-view"; text = u"Geri"; break;
    case ToolAction::Forward: theme = "go-next-view"; text = u"İleri"; break;
    default: break;
    }
    *fallbackText = QString::fromUtf16(text);
    return theme ? QIcon::fromTheme(QString::fromLatin1(theme)) : QIcon();
}

// The percent values become the zoom box's item data, and the two non-positive ones select a fit
// mode. Other code uses row positions directly: index 0 for page width and index 5 for 100 %, so
// inserting or reordering rows means changing those too.
const struct {
    const char16_t* text;
    int percent;  // 0 = page width, -2 = whole page
} kZooms[] = {{u"Sayfa Genişliği", 0}, {u"Tüm Sayfa", -2}, {u"%25", 25},   {u"%50", 50},  {u"%75", 75},
              {u"%100", 100},          {u"%150", 150},     {u"%200", 200}, {u"%300", 300}, {u"%400", 400}};

}  // namespace

// The view is created before buildTools runs, because buildTools ends in syncTools, which reads
// the view's page mode and may set its zoom.
PreviewWindow::PreviewWindow(Report& report, QWidget* owner) : QDialog(owner), report_(report)
{
    setWindowTitle(report.windowTitle());
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint);
    setModal(true);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    bar_ = new QToolBar(this);
    bar_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    lay->addWidget(bar_);
    view_ = new PreviewWidget(this);
    lay->addWidget(view_, 1);
    view_->setDocument(&report_.pages());
    view_->installEventFilter(this);
    QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    // Sized for the inside, placed by the frame's corner: a window is moved by
    // its frame, so the caption stays on the screen whatever the window
    // manager's frame turns out to be.
    const QRect g = screen ? previewGeometry(screen->availableGeometry()) : QRect(4, 32, 900, 700);
    resize(g.size());
    move(g.topLeft() - QPoint(kFrame.left(), kFrame.top()));

    connect(view_, &PreviewWidget::currentPageChanged, this, [this] { updatePageBox(); });
    // After a restart the view returns to its former page only once that page exists again: with
    // keepPage_ at 3, the fourth page must have arrived, so count has to be 4. Clearing keepPage_
    // then lets the user turn pages freely while the rest is made.
    connect(&report_, &Report::pageAdded, this, [this](int count) {
        view_->documentChanged(false);
        if (keepPage_ >= 0 && count > keepPage_) {
            view_->setCurrentPage(keepPage_);  // a restart stays on the page shown before
            keepPage_ = -1;
        }
        updatePageBox();
    });
    connect(&report_, &Report::runFinished, this, [this] {
        // A rerun may end with fewer pages than before. Dropping the remembered page here keeps it
        // from taking effect in a later run.
        keepPage_ = -1;
        view_->documentChanged(true);  // the page count placeholders were filled in
        syncTools();
        updatePageBox();
    });
    connect(&report_, &Report::restarted, this, [this] {
        // The page is read before the view hears that its pages were replaced. Page 0 needs no
        // restoring, so it is stored as -1, meaning nothing to keep.
        keepPage_ = view_->currentPage() > 0 ? view_->currentPage() : -1;
        view_->documentChanged(true);
        syncTools();
        scheduleSlice();
    });
    connect(&report_, &Report::unloadRequested, this, [this] {
        // This signal can arrive in the middle of a click, a key or a slice. The flag is set
        // before done(0) so that the interrupted method sees it when control returns and stops
        // there.
        closing_ = true;
        done(0);
    });
    connect(&report_, &Report::failed, this, [this](const QString& msg) {
        sys::prompter().errorBox({QStringLiteral("Konaklik"), report_.name(), 0, msg, this});
    });
    buildTools();
}

PreviewWindow::~PreviewWindow()
{
    // The report is held by reference and outlives the window. Its signals are cut here, while the
    // members still exist, so that no handler runs on a half-destroyed window.
    report_.setDriven(false);
    disconnect(&report_, nullptr, this, nullptr);
}

QAction* PreviewWindow::toolAction(int index) const
{
    return index >= 0 && index < actions_.size() ? actions_[index] : nullptr;
}

// Builds buttons from builtCount_ onwards, so tools appended to the model later extend the bar
// without disturbing earlier ones. Each tool, separators included, must append exactly one action,
// since the click handlers and syncTools find tools by that index.
void PreviewWindow::buildTools()
{
    Toolbar& tb = report_.toolbar();
    QFont f = qfontFor(tb.font);
    f.setPointSizeF(tb.font.pt);  // the toolbar is a screen: points, not twips
    bar_->setFont(f);
    for (int i = builtCount_; i < tb.count(); ++i) {
        const Tool& t = tb[i];
        QAction* a = nullptr;
        switch (t.action()) {
        case ToolAction::Separator:
            a = bar_->addSeparator();
            break;
        case ToolAction::ZoomBox: {
            zoomBox_ = new QComboBox(bar_);
            for (const auto& z : kZooms) zoomBox_->addItem(QString::fromUtf16(z.text), z.percent);
            zoomBox_->setCurrentIndex(5);
            // The activated signal comes only from a user's choice. When syncTools sets the index
            // from the report's zoom, this handler stays silent and the layout gets no click.
            connect(zoomBox_, &QComboBox::activated, this, [this](int i) {
                const int pc = zoomBox_->itemData(i).toInt();
                if (pc == 0) view_->setFit(PreviewWidget::Fit::Width);
                else if (pc == -2) view_->setFit(PreviewWidget::Fit::Page);
                else view_->setZoomPercent(pc);
                report_.clickTool(13);
            });
            a = bar_->addWidget(zoomBox_);
            break;
        }
        case ToolAction::PageNumber: {
            auto* w = new QWidget(bar_);
            auto* h = new QHBoxLayout(w);
            h->setContentsMargins(2, 0, 2, 0);
            pageBox_ = new QLineEdit(w);
            pageBox_->setFixedWidth(48);
            // The upper bound is fixed because the page count still grows after the box is built.
            // The handler below converts the 1-based entry to the view's 0-based index and then
            // rewrites the box with the page really shown.
            pageBox_->setValidator(new QIntValidator(1, 99999, pageBox_));
            pageTotal_ = new QLabel(QStringLiteral(" / 0"), w);
            h->addWidget(pageBox_);
            h->addWidget(pageTotal_);
            connect(pageBox_, &QLineEdit::returnPressed, this, [this] {
                view_->setCurrentPage(pageBox_->text().toInt() - 1);
                report_.clickTool(17);
                updatePageBox();
            });
            a = bar_->addWidget(w);
            break;
        }
        default: {
            a = bar_->addAction(QString());
            if (t.action() != ToolAction::None) {
                QString fallback;
                const QIcon icon = engineIcon(t.action(), &fallback);
                if (!icon.isNull()) a->setIcon(icon);
                else {
                    // The command's own text too: an action without one answers
                    // its icon text with every "&" doubled, and a key put there
                    // would be doubled again at each look.
                    a->setText(fallback);
                    a->setIconText(fallback);
                }
                a->setProperty("fallbackText", fallback);
            }
            if (t.action() == ToolAction::SinglePage || t.action() == ToolAction::MultiPage) a->setCheckable(true);
            connect(a, &QAction::triggered, this, [this, i] { onToolTriggered(i); });
            break;
        }
        }
        actions_.append(a);
    }
    builtCount_ = tb.count();
    syncTools();
}

// Called after clicks, slices, restarts and the end of a run, because layout code may change the
// model at those times. A smaller tool count is taken as a reset, which empties the bar and the
// index bookkeeping before building again.
void PreviewWindow::syncTools()
{
    Toolbar& tb = report_.toolbar();
    if (tb.count() < builtCount_) {  // the model was reset: build anew
        bar_->clear();
        actions_.clear();
        builtCount_ = 0;
        zoomBox_ = nullptr;
        pageBox_ = nullptr;
    }
    // buildTools calls syncTools again at its end. By then builtCount_ equals the model's count,
    // so the nested call goes on to the update below and the recursion stops.
    if (tb.count() > builtCount_) {
        buildTools();
        return;
    }
    for (int i = 0; i < tb.count() && i < actions_.size(); ++i) {
        const Tool& t = tb[i];
        QAction* a = actions_[i];
        a->setVisible(t.visible);
        a->setEnabled(t.enabled);
        a->setToolTip(t.tooltip);
        if (t.action() == ToolAction::None) {  // tools added by the layout show their caption
            a->setText(t.caption);
            a->setIcon(toolIcon(t.icon));
            a->setCheckable(true);
            // A click toggles a checkable action by itself. Setting it from the model each time
            // makes the layout's value the one that counts.
            a->setChecked(t.selected);
        } else if (t.action() == ToolAction::Print && !t.caption.isEmpty()) {
            a->setText(t.caption);
        }
        if (t.action() == ToolAction::SinglePage) a->setChecked(!view_->multiPage());
        if (t.action() == ToolAction::MultiPage) a->setChecked(view_->multiPage());
    }
    if (auto* buttons = bar_) {
        // Text is shown when there is no icon or when the action has text of its own; a tool with
        // only an icon stays compact. Separators have no QToolButton, so the cast skips them.
        for (QAction* a : actions_)
            if (auto* b = qobject_cast<QToolButton*>(buttons->widgetForAction(a)))
                b->setToolButtonStyle(a->icon().isNull() || !a->text().isEmpty() ? Qt::ToolButtonTextBesideIcon
                                                                                : Qt::ToolButtonIconOnly);
    }
    QFont f = qfontFor(tb.font);
    f.setPointSizeF(tb.font.pt);
    bar_->setFont(f);
    // Whichever code wrote the zoom last wins.
    static const char* kApplied = "appliedZoom";
    // The last zoom taken over is kept as a dynamic property, and the view changes only when
    // report_.zoom differs from it. Otherwise the sync after every slice would undo a zoom the
    // user has picked. The first call finds no property and so applies the initial value. Page
    // width is -1 here but 0 in the box's item data, which is why its row is set by index.
    if (property(kApplied).toInt() != report_.zoom || !property(kApplied).isValid()) {
        setProperty(kApplied, report_.zoom);
        if (report_.zoom == -1) {
            view_->setFit(PreviewWidget::Fit::Width);
            if (zoomBox_) zoomBox_->setCurrentIndex(0);
        } else if (report_.zoom > 0) {
            view_->setZoomPercent(report_.zoom);
            if (zoomBox_) {
                const int idx = zoomBox_->findData(report_.zoom);
                if (idx >= 0) zoomBox_->setCurrentIndex(idx);
            }
        }
    }
}

// The closing sync also puts the checked states back in line, since the click has already toggled
// a checkable button.
void PreviewWindow::onToolTriggered(int index)
{
    report_.clickTool(index);  // the layout first (it may stop, export or close)
    if (closing_) return;
    engineAction(index);
    if (!closing_) syncTools();
}

void PreviewWindow::engineAction(int index)
{
    // The tool is looked up only now, after the layout's click code has run, because that code may
    // have changed the toolbar.
    const Tool* t = report_.toolbar().tool(index);
    if (!t) return;
    switch (t->action()) {
    case ToolAction::Print: printReport(report_); break;
    case ToolAction::Copy: copyPage(); break;
    case ToolAction::Find: find(); break;
    case ToolAction::SinglePage: view_->setMultiPage(false); break;
    case ToolAction::MultiPage: view_->setMultiPage(true); break;
    case ToolAction::ZoomOut: view_->zoomOut(); break;
    case ToolAction::ZoomIn: view_->zoomIn(); break;
    // With four pages in view the step is a whole screenful, so page index 5 goes to 1.
    case ToolAction::PreviousPage: view_->setCurrentPage(view_->currentPage() - (view_->multiPage() ? 4 : 1)); break;
    case ToolAction::NextPage: view_->setCurrentPage(view_->currentPage() + (view_->multiPage() ? 4 : 1)); break;
    // Contents, Back, Forward and the layout's own tools have no built-in part; clickTool was
    // their whole effect.
    default: break;
    }
    updatePageBox();
}

// Driving is switched on before begin, so the window's slices carry the run from its start. The
// view and toolbar are refreshed before the first slice is queued, to show what begin has already
// changed.
void PreviewWindow::startRun()
{
    prepareShowing(report_);
    report_.setDriven(true);
    report_.begin();
    view_->documentChanged(true);
    syncTools();
    updatePageBox();
    scheduleSlice();
}

int PreviewWindow::exec()
{
    startRun();
    if (report_.maximized) setWindowState(windowState() | Qt::WindowMaximized);
    // The report may unload itself while starting. The done(0) from that moment cannot end an
    // event loop that has not begun, so the dialog must not be opened.
    if (closing_) return 0;
    return QDialog::exec();
}

void PreviewWindow::scheduleSlice()
{
    // At most one slice waits in the event queue, however many callers ask. The zero delay lets
    // pending input and paint events in first, and passing this as context drops the call if the
    // window is destroyed.
    if (slicePending_ || !report_.isRunning()) return;
    slicePending_ = true;
    QTimer::singleShot(0, this, [this] { runSlice(); });
}

void PreviewWindow::runSlice()
{
    // Cleared before the work so that a restart raised inside the slice can queue the next one.
    // The scheduleSlice call at the end then finds it pending and adds no second one.
    slicePending_ = false;
    if (closing_) return;
    report_.runSlice(30);
    syncTools();
    if (report_.isRunning()) scheduleSlice();
}

void PreviewWindow::updatePageBox()
{
    if (!pageBox_) return;
    const int n = view_->pageCount();
    pageBox_->setText(n ? QString::number(view_->currentPage() + 1) : QString());
    pageTotal_->setText(QStringLiteral(" / %1").arg(n));
}

// Puts the current page on the clipboard both as a picture at 150 dpi and as plain text, one line
// per text item. The clipboard takes ownership of the mime data. With an empty document, index 0
// is not below count 0 and nothing is copied.
void PreviewWindow::copyPage()
{
    const int i = view_->currentPage();
    if (i >= report_.pages().count()) return;
    auto* mime = new QMimeData;
    mime->setImageData(view_->pageImage(i, 150));
    QStringList lines;
    for (const auto& item : report_.pages().page(i).items)
        if (auto t = std::get_if<page::Text>(&item)) lines << t->lines.join(QLatin1Char(' '));
    mime->setText(lines.join(QLatin1Char('\n')));
    QApplication::clipboard()->setMimeData(mime);
}

// Repeating the same text continues behind the last hit: after page 2, item 5, the search resumes
// at page 2, item 6. New text starts at the page in view. The second pass covers the whole
// document from page 0, so a single match is found again each time, and the message appears only
// when there is none.
void PreviewWindow::find()
{
    const QString what = sys::inputBox(QStringLiteral("Aranacak metin:"), QStringLiteral("Bul"), findText_, this);
    if (what.isEmpty()) return;
    if (what != findText_) {
        findText_ = what;
        findPage_ = view_->currentPage();
        findItem_ = -1;
    }
    const Document& doc = report_.pages();
    for (int pass = 0; pass < 2; ++pass) {
        for (int p = findPage_; p < doc.count(); ++p) {
            const auto& items = doc.page(p).items;
            for (int k = (p == findPage_ ? findItem_ + 1 : 0); k < int(items.size()); ++k)
                if (auto t = std::get_if<page::Text>(&items[size_t(k)]);
                    t && t->lines.join(QLatin1Char(' ')).contains(what, Qt::CaseInsensitive)) {
                    findPage_ = p;
                    findItem_ = k;
                    view_->setCurrentPage(p);
                    view_->setHighlight(p, t->box.adjusted(-30, -30, 30, 30));
                    updatePageBox();
                    return;
                }
        }
        findPage_ = 0;  // from the top once more
        findItem_ = -1;
    }
    sys::msgBox(QStringLiteral("Aranan metin bulunamadı."), sys::vbInformation, QStringLiteral("Bul"), this);
}

// Returns true when the key is used up and false when the caller should pass it on. Both raise
// calls run layout code that may unload the report, so closing_ is tested after each.
bool PreviewWindow::handleKey(QKeyEvent* e)
{
    // The layout sees every key first, as Windows key codes.
    const int vk = grid::vkFromQt(e->key(), e->modifiers(), e->text());
    if (vk) report_.raiseKeyDown(vk, grid::shiftFromQt(e->modifiers()));
    if (closing_) return true;
    const QChar ch = grid::keyPressChar(e->key(), e->text());
    if (!ch.isNull()) report_.raiseKeyPress(ch.unicode());
    if (closing_) return true;
    switch (e->key()) {
    case Qt::Key_Escape:
        // Escape counts as handled even when the report does not allow it to close, so it never
        // reaches QDialog's own Escape handling.
        if (report_.escapeCloses) report_.unload();
        return true;
    // The page keys move by one page even in the four-page view, unlike the toolbar's arrows.
    case Qt::Key_PageDown: view_->setCurrentPage(view_->currentPage() + 1); break;
    case Qt::Key_PageUp: view_->setCurrentPage(view_->currentPage() - 1); break;
    case Qt::Key_Home:
        if (!(e->modifiers() & Qt::ControlModifier)) return false;
        view_->setCurrentPage(0);
        break;
    case Qt::Key_End:
        if (!(e->modifiers() & Qt::ControlModifier)) return false;
        view_->setCurrentPage(view_->pageCount() - 1);
        break;
    default:
        return false;  // arrows scroll the view
    }
    updatePageBox();
    return true;
}

void PreviewWindow::keyPressEvent(QKeyEvent* e)
{
    if (!handleKey(e)) QDialog::keyPressEvent(e);
}

bool PreviewWindow::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress && (o == view_ || o == view_->viewport()))
        return handleKey(static_cast<QKeyEvent*>(e));
    return QDialog::eventFilter(o, e);
}

void PreviewWindow::reject()
{
    // Escape reaches keyPressEvent; the dialog itself closes only by unload.
}

void PreviewWindow::closeEvent(QCloseEvent* e)
{
    // When closing_ is already set, the unload has been requested and is not repeated. The base
    // handler is left out because it closes through reject(), which does nothing here, and would
    // leave the window open.
    if (!closing_) {
        // The close box acts like "&Kapat": stop if running, then unload.
        report_.unload();
    }
    e->accept();
}

}  // namespace rpt
