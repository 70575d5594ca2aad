#include "EkranDenetimi.h"

#include "platform/forms/AccessKeys.h"
#include "platform/forms/PanelScope.h"
#include "platform/forms/Placement.h"
#include "platform/forms/TextFit.h"
#include "platform/grid/GridPainter.h"
#include "platform/grid/GridView.h"

#include <algorithm>

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QAction>
#include <QToolButton>
#include <QTabWidget>
#include <QTextDocument>

namespace ekrandenetimi {

namespace {

// Alt+K: "Çı&kış" on every screen.
constexpr QChar kKapatmaTusu = QChar(u'K');

QString mnemoniksiz(const QString& t) { return forms::withoutMnemonic(t); }

QString tekSatir(QString t)
{
    t.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return t;
}

// Why `metin` drawn with `bayraklar` in `font` is not whole inside `kutu`;
// empty when it is. Across: the advance of every line; down: the ink of the
// first and the last line (a line's spacing may overhang a little), which
// may reach into `murekkepAlani` when the control draws there unclipped
// (a label's margin).
QString sigmiyor(const QFont& font, const QRect& kutu, int bayraklar, QString metin, QRect murekkepAlani = {})
{
    if (murekkepAlani.isNull())
        murekkepAlani = kutu;
    if (metin.trimmed().isEmpty())
        return {};
    // Blanks after the last word of a left-aligned line show nothing.
    if (!(bayraklar & (Qt::AlignRight | Qt::AlignHCenter))) {
        QStringList satirlar = metin.split(QLatin1Char('\n'));
        for (QString& sat : satirlar)
            while (sat.endsWith(QLatin1Char(' ')))
                sat.chop(1);
        metin = satirlar.join(QLatin1Char('\n'));
    }
    const QFontMetrics fm(font);
    const QRect br = fm.boundingRect(kutu, bayraklar, metin);
    const QRect murekkep = fm.tightBoundingRect(tekSatir(metin));
    const int ust = br.top() + fm.ascent() + murekkep.top();
    const int alt = br.top() + br.height() - fm.height() + fm.ascent() + murekkep.bottom();
    QStringList neden;
    if (br.left() < kutu.left() - 1 || br.right() > kutu.right() + 1)
        neden << QStringLiteral("needs %1 px across, has %2").arg(br.width()).arg(kutu.width());
    // A pixel of anti-aliased ink over the edge is not a cut.
    if (ust < murekkepAlani.top() - 1 || alt > murekkepAlani.bottom() + 1)
        neden << QStringLiteral("needs %1 px down, has %2").arg(alt - ust + 1).arg(kutu.height());
    return neden.join(QStringLiteral(", "));
}

QString bul(const QString& ekran, const QWidget* w, const QString& metin, const QString& neden)
{
    return QStringLiteral("%1: %2 \"%3\" %4").arg(ekran, KontrolAdi(w), tekSatir(metin).trimmed(), neden);
}

bool gorunur(const QWidget* w) { return w->isVisible() && w->width() > 0 && w->height() > 0; }

// Controls whose own children are parts of them, not controls placed by a screen.
bool bilesik(const QWidget* w)
{
    return qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QAbstractSpinBox*>(w)
           || qobject_cast<const QComboBox*>(w) || qobject_cast<const QTabBar*>(w)
           || qobject_cast<const QTabWidget*>(w) || qobject_cast<const QLineEdit*>(w)
           || qobject_cast<const QAbstractButton*>(w);
}

// May lie under a sibling: a frame, an empty label (a picture or a shape).
bool zemin(const QWidget* w)
{
    if (qobject_cast<const QGroupBox*>(w))
        return true;
    if (const auto* l = qobject_cast<const QLabel*>(w))
        return l->text().trimmed().isEmpty();
    return QByteArray(w->metaObject()->className()) == "QFrame"
           || QByteArray(w->metaObject()->className()) == "QWidget";
}

// A caption set by hand for another font: a word broken with a hyphen and
// a blank ("Oku- ma"; a caption breaks only between words) or a run of
// blanks pushing two words apart ("Öğr.    Ekle"). Two blanks, and blanks
// before a colon or a sign, are the system's own spacing of many captions
// ("Adı  Soyadı", "Ad Soyad        :") and stay.
void elleDizilmis(QStringList& out, const QString& ekran, const QWidget* w, const QString& metin)
{
    static const QRegularExpression bolunmus(QStringLiteral("\\p{L}-[ \\t]+\\p{Ll}"));
    static const QRegularExpression aralik(QStringLiteral("[\\p{L}.] {3,}\\p{L}"));
    if (metin.contains(bolunmus))
        out << bul(ekran, w, metin, QStringLiteral("breaks a word by hand; a caption breaks only between words"));
    else if (metin.contains(aralik))
        out << bul(ekran, w, metin, QStringLiteral("pushes its words apart with blanks"));
}

void etiket(QStringList& out, const QString& ekran, const QLabel* l)
{
    const QString t = l->text();
    if (t.trimmed().isEmpty())
        return;
    const bool zengin = l->textFormat() == Qt::RichText
                        || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(t));
    if (zengin) {
        const QSize gerek = l->wordWrap() ? QSize(l->width(), l->heightForWidth(l->width())) : l->sizeHint();
        if (gerek.width() > l->width() + 1 || gerek.height() > l->height() + 1) {
            QTextDocument d;
            d.setHtml(t);
            out << bul(ekran, l, d.toPlainText(),
                       QStringLiteral("needs %1×%2 px, has %3×%4")
                           .arg(gerek.width()).arg(gerek.height()).arg(l->width()).arg(l->height()));
        }
        return;
    }
    const QString metin = l->buddy() ? mnemoniksiz(t) : t;
    QRect kutu = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    if (l->indent() > 0) {
        const Qt::Alignment a = l->alignment();
        if (a & Qt::AlignLeft) kutu.setLeft(kutu.left() + l->indent());
        if (a & Qt::AlignRight) kutu.setRight(kutu.right() - l->indent());
    }
    const int bayrak = int(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0);
    const QString neden = sigmiyor(l->font(), kutu, bayrak, metin, l->contentsRect());
    if (!neden.isEmpty())
        out << bul(ekran, l, metin, neden);
    elleDizilmis(out, ekran, l, metin.trimmed());
}

void dugme(QStringList& out, const QString& ekran, QAbstractButton* b)
{
    const QString metin = mnemoniksiz(b->text());
    if (metin.trimmed().isEmpty())
        return;
    QStyleOptionButton o;
    o.initFrom(b);
    o.text = b->text();
    o.rect = b->rect();
    QRect kutu;
    int bayrak = Qt::AlignLeft | Qt::AlignVCenter;
    if (qobject_cast<QCheckBox*>(b)) {
        kutu = b->style()->subElementRect(QStyle::SE_CheckBoxContents, &o, b);
        const QRect isaret = b->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &o, b);
        if (!b->rect().contains(isaret))
            out << bul(ekran, b, metin, QStringLiteral("has its box cut"));
    } else if (qobject_cast<QRadioButton*>(b)) {
        kutu = b->style()->subElementRect(QStyle::SE_RadioButtonContents, &o, b);
        const QRect isaret = b->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &o, b);
        if (!b->rect().contains(isaret))
            out << bul(ekran, b, metin, QStringLiteral("has its circle cut"));
    } else if (qobject_cast<QPushButton*>(b)) {
        // The frame and a little air on each side.
        kutu = b->rect().adjusted(4, 2, -4, -2);
        if (!b->icon().isNull())
            kutu.setLeft(kutu.left() + b->iconSize().width() + 4);
        bayrak = Qt::AlignCenter;
    } else {
        return;
    }
    const QString neden = sigmiyor(b->font(), kutu, bayrak, metin);
    if (!neden.isEmpty())
        out << bul(ekran, b, metin, neden);
    elleDizilmis(out, ekran, b, metin.trimmed());
}

// Where a control's text leaves ink, in its own coordinates: a label's or a
// button's text, a frame's title; a control without text: inside its edges.
QRect murekkep(QWidget* c)
{
    QString metin;
    QRect kutu;
    int bayrak = Qt::AlignLeft | Qt::AlignVCenter;
    if (auto* l = qobject_cast<QLabel*>(c); l && l->textFormat() != Qt::RichText && !Qt::mightBeRichText(l->text())) {
        metin = l->buddy() ? mnemoniksiz(l->text()) : l->text();
        kutu = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
        bayrak = int(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0);
    } else if (auto* b = qobject_cast<QAbstractButton*>(c); b && (qobject_cast<QRadioButton*>(b) || qobject_cast<QCheckBox*>(b))) {
        QStyleOptionButton o;
        o.initFrom(b);
        o.text = b->text();
        metin = mnemoniksiz(b->text());
        const bool secenek = qobject_cast<QRadioButton*>(b);
        // Without a caption the box or the circle is what shows.
        if (metin.trimmed().isEmpty())
            return b->style()->subElementRect(secenek ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &o, b);
        kutu = b->style()->subElementRect(secenek ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &o, b);
    } else if (auto* g = qobject_cast<QGroupBox*>(c); g && !g->title().trimmed().isEmpty()) {
        QStyleOptionGroupBox o;
        o.initFrom(g);
        o.text = g->title();
        o.textAlignment = g->alignment();
        o.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        metin = mnemoniksiz(g->title());
        kutu = g->style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, g);
        bayrak = Qt::AlignLeft | Qt::AlignVCenter;
    }
    if (metin.trimmed().isEmpty())
        return c->rect().adjusted(3, 3, -3, -3);
    const QFontMetrics fm(c->font());
    const QRect br = fm.boundingRect(kutu, bayrak, metin);
    const QRect iz = fm.tightBoundingRect(tekSatir(metin));
    const int ust = br.top() + fm.ascent() + iz.top();
    const int alt = br.top() + br.height() - fm.height() + fm.ascent() + iz.bottom();
    return QRect(QPoint(br.left(), ust), QPoint(br.right(), alt));
}

// What a control draws: its text's ink, and an option's circle or a check
// box's box beside it.
QRect gorunenIz(QWidget* c)
{
    QRect r = murekkep(c);
    if (auto* b = qobject_cast<QAbstractButton*>(c); b && (qobject_cast<QRadioButton*>(b) || qobject_cast<QCheckBox*>(b))) {
        QStyleOptionButton o;
        o.initFrom(b);
        o.text = b->text();
        r |= b->style()->subElementRect(qobject_cast<QRadioButton*>(b) ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &o, b);
    }
    return r;
}

// A rectangle drawn around other controls (a frame of the Box kind placed
// beside them, not holding them): its lines must not run through what a
// control draws, as a frame's line cuts a caption it crosses.
void cizgiler(QStringList& out, const QString& ekran, QFrame* f)
{
    if (QByteArray(f->metaObject()->className()) != "QFrame" || f->frameShape() != QFrame::Box || !f->parentWidget())
        return;
    const QRect k = f->geometry();
    for (QObject* o : f->parentWidget()->children()) {
        auto* c = qobject_cast<QWidget*>(o);
        if (!c || c == f || c->isWindow() || !gorunur(c) || c->objectName().startsWith(QLatin1String("qt_")) || zemin(c))
            continue;
        if (!k.intersects(c->geometry()))
            continue;
        const QRect r = gorunenIz(c).translated(c->pos());
        const auto yatay = [&](int y) { return r.top() <= y && y <= r.bottom() && std::min(r.right(), k.right()) - std::max(r.left(), k.left()) > 0; };
        const auto dikey = [&](int x) { return r.left() <= x && x <= r.right() && std::min(r.bottom(), k.bottom()) - std::max(r.top(), k.top()) > 0; };
        if (yatay(k.top()) || yatay(k.bottom()) || dikey(k.left()) || dikey(k.right())) {
            QString ne;
            if (auto* d = qobject_cast<QAbstractButton*>(c)) ne = mnemoniksiz(d->text());
            else if (auto* l = qobject_cast<QLabel*>(c)) ne = l->text();
            out << bul(ekran, c, ne, QStringLiteral("has the line of %1 running through it").arg(KontrolAdi(f)));
        }
    }
}

void grupKutusu(QStringList& out, const QString& ekran, QGroupBox* g)
{
    const QString metin = mnemoniksiz(g->title());
    if (metin.trimmed().isEmpty())
        return;
    QStyleOptionGroupBox o;
    o.initFrom(g);
    o.text = g->title();
    o.lineWidth = 1;
    o.midLineWidth = 0;
    o.textAlignment = g->alignment();
    o.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (g->isCheckable())
        o.subControls |= QStyle::SC_GroupBoxCheckBox;
    if (g->isFlat())
        o.features |= QStyleOptionFrame::Flat;
    QRect baslik = g->style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, g);
    if (g->isCheckable())
        baslik |= g->style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxCheckBox, g);
    // A control the frame's border runs through: the line is drawn over it
    // (a nested frame's title, a row of options placed on the top line).
    if (!g->isFlat()) {
        // The frame's line runs along the window's edges, and on top a little
        // above the contents, below the title.
        QRect cerceve = g->rect();
        if (!g->title().isEmpty() || g->isCheckable())
            cerceve.setTop(g->style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxContents, g).top() - 2);
        for (QObject* o2 : g->children()) {
            auto* c = qobject_cast<QWidget*>(o2);
            if (!c || c->isWindow() || !gorunur(c) || c->objectName().startsWith(QLatin1String("qt_")))
                continue;
            const QRect r = murekkep(c).translated(c->pos());
            const auto yatay = [&](int y) {
                return r.top() <= y && y <= r.bottom() && std::min(r.right(), cerceve.right()) - std::max(r.left(), cerceve.left()) > 2;
            };
            const auto dikey = [&](int x) {
                return r.left() <= x && x <= r.right() && std::min(r.bottom(), cerceve.bottom()) - std::max(r.top(), cerceve.top()) > 2;
            };
            if (yatay(cerceve.top()) || yatay(cerceve.bottom()) || dikey(cerceve.left()) || dikey(cerceve.right())) {
                QString ne;
                if (auto* d = qobject_cast<QAbstractButton*>(c)) ne = mnemoniksiz(d->text());
                else if (auto* l = qobject_cast<QLabel*>(c)) ne = l->text();
                else if (auto* k = qobject_cast<QGroupBox*>(c)) ne = mnemoniksiz(k->title());
                out << bul(ekran, c, ne, QStringLiteral("has the border of %1 \"%2\" running through it").arg(KontrolAdi(g), metin));
            }
        }
    }
    if (baslik.left() < 0 || baslik.right() > g->width() - 3)
        out << bul(ekran, g, metin, QStringLiteral("title reaches %1 px, the frame is %2 wide").arg(baslik.right() + 1).arg(g->width()));
    for (QObject* o2 : g->children()) {
        auto* c = qobject_cast<QWidget*>(o2);
        if (!c || c->isWindow() || !gorunur(c) || c->objectName().startsWith(QLatin1String("qt_")))
            continue;
        // The style draws the title over the frame's top line: a control
        // reaching a little into that band hides nothing of it.
        const QRect r = c->geometry() & baslik.adjusted(0, 0, 0, -3);
        if (r.width() > 1 && r.height() > 1)
            out << bul(ekran, c, QString(), QStringLiteral("lies over the title \"%1\" of %2").arg(metin, KontrolAdi(g)));
    }
}

// The column captions of a list or table (not of the program's own grids).
void basliklar(QStringList& out, const QString& ekran, QHeaderView* h)
{
    if (h->orientation() != Qt::Horizontal || !h->model())
        return;
    const QFontMetrics fm(h->font());
    const int kenar = h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
    for (int i = 0; i < h->count(); ++i) {
        if (h->isSectionHidden(i) || h->sectionSize(i) <= 0)
            continue;
        const QString metin = h->model()->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString();
        if (metin.trimmed().isEmpty())
            continue;
        const QRect br = fm.boundingRect(QRect(0, 0, 10000, 10000), Qt::AlignLeft | Qt::AlignTop, metin);
        const int gerekEn = br.width() + 2 * kenar, gerekBoy = br.height() + 2;
        if (gerekEn > h->sectionSize(i) + 1 || gerekBoy > h->height() + 1)
            out << bul(ekran, h, metin, QStringLiteral("column %1 header needs %2×%3 px, has %4×%5")
                                            .arg(i + 1).arg(gerekEn).arg(gerekBoy).arg(h->sectionSize(i)).arg(h->height()));
        elleDizilmis(out, ekran, h, metin.trimmed());
    }
}

void sekmeler(QStringList& out, const QString& ekran, QTabBar* t)
{
    const QFontMetrics fm(t->font());
    QStyleOptionTab o;
    o.initFrom(t);
    const int bosluk = t->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, &o, t);
    for (int i = 0; i < t->count(); ++i) {
        if (!t->isTabVisible(i))
            continue;
        const QString metin = mnemoniksiz(t->tabText(i));
        const QRect r = t->tabRect(i);
        const int gerek = fm.horizontalAdvance(metin) + bosluk;
        if (r.width() < gerek - 1)
            out << bul(ekran, t, metin, QStringLiteral("tab needs %1 px, has %2").arg(gerek).arg(r.width()));
        if (r.right() > t->width() && !t->usesScrollButtons())
            out << bul(ekran, t, metin, QStringLiteral("tab lies beyond the strip"));
    }
}

void izgara(QStringList& out, const QString& ekran, grid::GridView* v, const Secenekler& s)
{
    grid::Grid* g = v->grid();
    const grid::GridPainter boya(*g);
    const int satirlar = g->headerRowCount();
    const int bir = v->rowHeightPx(0);
    // The corner over the row numbers, where a screen gives it a caption.
    if (bir > 1 && v->rowHeaderWidthPx() > 0) {
        const QString kose = grid::GridPainter::displayLines(g->headerText(0));
        const QString neden = sigmiyor(boya.cellFont(0, 0), QRect(0, 0, v->rowHeaderWidthPx(), v->headerHeightPx()).adjusted(2, 1, -2, -1),
                                       Qt::AlignCenter | Qt::TextWordWrap, kose);
        if (!neden.isEmpty())
            out << bul(ekran, v, tekSatir(kose), QStringLiteral("corner header: %1").arg(neden));
    }
    // A strip without a header row has no captions to look at, only cells.
    if (bir > 1) {
        const QList<grid::HeaderSpan> yayilanlar = g->headerSpans();
        const auto yayilanAltinda = [&](int c) {
            for (const grid::HeaderSpan& sp : yayilanlar)
                if (c >= sp.col && c < sp.col + sp.colSpan && sp.row + sp.rowSpan - 1 >= 0)
                    return true;
            return false;
        };
        const QString gad = v->objectName().isEmpty() ? KontrolAdi(v) : v->objectName();
        for (int c = 1; c <= g->maxCols(); ++c) {
            const int w = v->colWidthPx(c);
            if (w <= 0)
                continue;
            if (!yayilanAltinda(c)) {
                const QString t = g->headerText(c);
                const QString gosterilen = grid::GridPainter::displayLines(t);
                if (t.trimmed().isEmpty() || t == grid::Grid::columnLetters(c)) {
                    if (!s.basliksizSutunlar.contains(QStringLiteral("%1:%2").arg(gad).arg(c)))
                        out << bul(ekran, v, t, QStringLiteral("column %1 shows no caption").arg(c));
                } else {
                    const QRect kutu = QRect(0, 0, w, bir).adjusted(2, 1, -2, -1);
                    const QString neden = sigmiyor(boya.cellFont(0, c), kutu, Qt::AlignCenter | Qt::TextWordWrap, gosterilen);
                    if (!neden.isEmpty())
                        out << bul(ekran, v, tekSatir(gosterilen), QStringLiteral("column %1 header: %2").arg(c).arg(neden));
                    elleDizilmis(out, ekran, v, tekSatir(gosterilen).trimmed());
                }
            }
            if (satirlar > 1) {
                bool ustteYayilan = false;
                for (const grid::HeaderSpan& sp : yayilanlar)
                    if (c >= sp.col && c < sp.col + sp.colSpan && sp.row < 0)
                        ustteYayilan = true;
                const QString ust = grid::GridPainter::displayLines(g->headerText(c, -1));
                if (!ustteYayilan && !ust.trimmed().isEmpty() && ust != grid::Grid::columnLetters(c)) {
                    const QString neden = sigmiyor(boya.cellFont(0, c), QRect(0, 0, w, bir).adjusted(2, 1, -2, -1),
                                                   Qt::AlignCenter | Qt::TextWordWrap, ust);
                    if (!neden.isEmpty())
                        out << bul(ekran, v, tekSatir(ust), QStringLiteral("column %1 upper header: %2").arg(c).arg(neden));
                }
            }
        }
        for (const grid::HeaderSpan& sp : yayilanlar) {
            int w = 0;
            for (int c = sp.col; c < sp.col + sp.colSpan && c <= g->maxCols(); ++c)
                w += v->colWidthPx(c);
            if (w <= 0)
                continue;
            const QString t = grid::GridPainter::displayLines(sp.text);
            const QString neden = sigmiyor(boya.cellFont(0, sp.col), QRect(0, 0, w, bir * std::max(1, sp.rowSpan)).adjusted(2, 1, -2, -1),
                                           Qt::AlignCenter | Qt::TextWordWrap, t);
            if (!neden.isEmpty())
                out << bul(ekran, v, tekSatir(t), QStringLiteral("header over columns %1-%2: %3").arg(sp.col).arg(sp.col + sp.colSpan - 1).arg(neden));
        }
    }
    if (!s.hucreler)
        return;
    // What the first rows hold and what the column's pick list offers (a
    // choice is shown in the cell once taken, whatever rows the fixture has),
    // one finding per column.
    const int ok = std::min(v->rowHeightPx(-1), 14) + 2;
    for (int c = 1; c <= g->maxCols(); ++c) {
        const int w = v->colWidthPx(c);
        if (w <= 0)
            continue;
        grid::CellStyle sutun = g->style(grid::Scope::all());
        sutun.mergeFrom(g->style(grid::Scope::column(c)));
        QStringList secenekler;
        if (sutun.kind.value_or(grid::CellKind::Text) == grid::CellKind::Combo && sutun.items)
            secenekler = *sutun.items;
        for (int r = 1; r <= std::min(g->maxRows(), 40); ++r)
            if (const grid::CellStyle st = g->effectiveStyle(r, c); st.kind == grid::CellKind::Combo && st.items)
                for (const QString& s : *st.items)
                    if (!secenekler.contains(s))
                        secenekler << s;
        const QFontMetrics sfm(boya.cellFont(1, c));
        for (const QString& s : secenekler) {
            const int gerek = sfm.horizontalAdvance(s.trimmed()) + 4 + ok;
            if (gerek > w + 1) {
                out << bul(ekran, v, s.trimmed(), QStringLiteral("column %1 (\"%2\") cuts a choice of its pick list: needs %3 px, has %4")
                                                      .arg(c).arg(tekSatir(g->headerText(c))).arg(gerek).arg(w));
                break;
            }
        }
        for (int r = 1; r <= std::min(g->maxRows(), 40); ++r) {
            const grid::CellStyle st = g->effectiveStyle(r, c);
            const grid::CellKind k = st.kind.value_or(grid::CellKind::Text);
            if (k == grid::CellKind::Check || k == grid::CellKind::Button || st.password.value_or(false))
                continue;
            const QString t = g->text(r, c);
            if (t.trimmed().isEmpty() || t.contains(QLatin1Char('\n')) || t.contains(QLatin1Char('\r')))
                continue;
            const QFontMetrics fm(boya.cellFont(r, c));
            int gerek = fm.horizontalAdvance(t.trimmed()) + 4;
            if (k == grid::CellKind::Combo)
                gerek += std::min(v->rowHeightPx(r), 14) + 2;
            if (gerek > w + 1) {
                out << bul(ekran, v, t.trimmed(), QStringLiteral("column %1 (\"%2\") cuts what row %3 holds: needs %4 px, has %5")
                                                      .arg(c).arg(tekSatir(g->headerText(c))).arg(r).arg(gerek).arg(w));
                break;
            }
        }
    }
}

// A text that wraps to its box (a word-wrapped label, a read-only text box)
// whose running sentence is broken by hand: the break was made for another
// font and now wraps raggedly.
void elleKirilmis(QStringList& out, const QString& ekran, const QWidget* w, const QString& metin)
{
    static const QRegularExpression kirik(QStringLiteral("[^\\s.:!?]\\s*\\r?\\n\\s*\\p{Ll}"));
    if (metin.contains(kirik))
        out << bul(ekran, w, metin, QStringLiteral("breaks a running sentence by hand; let it wrap to its box"));
}

void ustUsteBinme(QStringList& out, const QString& ekran, QWidget* kap)
{
    if (bilesik(kap))
        return;
    QList<QWidget*> cocuklar;
    for (QObject* o : kap->children()) {
        auto* c = qobject_cast<QWidget*>(o);
        if (c && !c->isWindow() && gorunur(c) && !c->objectName().startsWith(QLatin1String("qt_")))
            cocuklar << c;
    }
    for (int i = 0; i < cocuklar.size(); ++i)
        for (int j = i + 1; j < cocuklar.size(); ++j) {
            QWidget* a = cocuklar[i];
            QWidget* b = cocuklar[j];
            const QRect r = a->geometry() & b->geometry();
            if (r.width() <= 2 || r.height() <= 2) {
                // Edges may touch, but the text of one must not run onto the other.
                const auto yazili = [](QWidget* w) {
                    return qobject_cast<QLabel*>(w) || qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w);
                };
                for (auto [x, y] : {std::pair{a, b}, std::pair{b, a}}) {
                    if (!yazili(x))
                        continue;
                    if (zemin(y) && !yazili(y))
                        continue;
                    // Onto a box, a list or a button: a control that paints its
                    // whole area; onto a caption or an option: what that one draws.
                    const QRect hedef = yazili(y) ? gorunenIz(y).translated(y->pos()) : y->geometry();
                    const QRect m = gorunenIz(x).translated(x->pos()) & hedef;
                    if (m.width() > 0 && m.height() > 0) {
                        out << bul(ekran, x, qobject_cast<QLabel*>(x) ? static_cast<QLabel*>(x)->text() : mnemoniksiz(static_cast<QAbstractButton*>(x)->text()),
                                   QStringLiteral("runs onto %1 by %2×%3 px").arg(KontrolAdi(y)).arg(m.width()).arg(m.height()));
                        break;
                    }
                }
                continue;
            }
            if ((zemin(a) && a->geometry().contains(b->geometry())) || (zemin(b) && b->geometry().contains(a->geometry())))
                continue;
            const auto metni = [](QWidget* w) -> QString {
                if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
                if (auto* d = qobject_cast<QAbstractButton*>(w)) return mnemoniksiz(d->text());
                if (auto* g = qobject_cast<QGroupBox*>(w)) return mnemoniksiz(g->title());
                return {};
            };
            out << bul(ekran, a, metni(a),
                       QStringLiteral("overlaps %1 \"%2\" by %3×%4 px").arg(KontrolAdi(b), metni(b)).arg(r.width()).arg(r.height()));
        }
}

// True when a user can scroll grid `v` sideways: its own scroll bar shows
// inside the window, or moving another grid's shown scroll bar moves it.
bool yanaKaydirilir(grid::GridView* v)
{
    const auto ulasilir = [](QScrollBar* b) {
        if (!b->isVisible() || b->maximum() <= b->minimum())
            return false;
        const QWidget* pencere = b->window();
        const QRect r(b->mapTo(pencere, QPoint(0, 0)), b->size());
        return pencere->rect().contains(r);
    };
    if (ulasilir(v->horizontalScrollBar()))
        return true;
    QScrollBar* kendi = v->horizontalScrollBar();
    for (grid::GridView* d : v->window()->findChildren<grid::GridView*>()) {
        QScrollBar* b = d->horizontalScrollBar();
        if (d == v || !ulasilir(b))
            continue;
        const int once = b->value(), kendiOnce = kendi->value();
        b->setValue(b->value() == b->maximum() ? b->minimum() : b->maximum());
        const bool izler = kendi->value() != kendiOnce;
        b->setValue(once);
        if (izler)
            return true;
    }
    return false;
}

// A grid that scrolls sideways for less than its narrowest column, or for
// part of its last one: its columns were meant to be shown whole and the last
// one (and its heading) is cut. (One wide column, as a notes grid has,
// scrolls by design.) A grid whose rows may outgrow it is judged with its
// vertical scroll bar shown, as it is once a school's year fills it.
void yanaKayma(QStringList& out, const QString& ekran, grid::GridView* v)
{
    const grid::Grid* g = v->grid();
    int toplam = v->rowHeaderWidthPx(), enDar = 0, sayi = 0, son = 0;
    for (int c = 1; c <= g->maxCols(); ++c)
        if (const int w = v->colWidthPx(c); w > 0) {
            toplam += w;
            enDar = enDar == 0 ? w : std::min(enDar, w);
            son = w;
            ++sayi;
        }
    int gorunen = v->viewport()->width();
    if (!v->verticalScrollBar()->isVisible() && v->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
        gorunen -= v->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, v);
    const int eksik = toplam - gorunen;
    if (sayi > 1 && eksik > 0 && (eksik < enDar || eksik < son))
        out << bul(ekran, v, QString(), QStringLiteral("scrolls sideways for %1 px: its columns need %2, it shows %3")
                                            .arg(eksik).arg(toplam).arg(gorunen));
    // Columns running past the view must be reachable: by the grid's own
    // scroll bar, shown inside the window, or by another grid's that it
    // follows (a totals row under a list).
    const int tasan = toplam - v->viewport()->width();
    if (sayi > 0 && tasan > 1 && !yanaKaydirilir(v))
        out << bul(ekran, v, QString(), QStringLiteral("its columns run %1 px past its view, with no scroll bar a user can reach")
                                            .arg(tasan));
}

// A control placed by position that reaches out of the control holding it
// is cut there (a frame's lower part, a box's last line).
void tasma(QStringList& out, const QString& ekran, QWidget* w)
{
    QWidget* ata = w->parentWidget();
    if (!ata || w->isWindow() || ata->layout() || bilesik(ata) || w->objectName().startsWith(QLatin1String("qt_"))
        || ata->objectName().startsWith(QLatin1String("qt_")) || qobject_cast<QStackedWidget*>(ata))
        return;
    const QRect r = w->geometry();
    const QRect a = ata->rect();
    const int asagi = r.bottom() - a.bottom(), saga = r.right() - a.right();
    if (asagi > 2 || saga > 2) {
        QString ne;
        if (auto* d = qobject_cast<QAbstractButton*>(w)) ne = mnemoniksiz(d->text());
        else if (auto* l = qobject_cast<QLabel*>(w)) ne = l->text();
        else if (auto* k = qobject_cast<QGroupBox*>(w)) ne = mnemoniksiz(k->title());
        out << bul(ekran, w, ne, QStringLiteral("reaches %1 px below and %2 px beyond %3, which cuts it")
                                     .arg(std::max(0, asagi)).arg(std::max(0, saga)).arg(KontrolAdi(ata)));
    }
}

// The scroll area a window gets when it is larger than the screen: it
// scrolls only for controls that the screen cannot show. Every screen is as
// tall at 1024×768 as at 1366×768, so none needs to scroll down; at 1366×768
// none needs to scroll sideways either.
void pencereKaydirmasi(QStringList& out, const QString& ekran, QWidget* pencere, const Secenekler& s)
{
    auto* alan = pencere->findChild<QScrollArea*>(QStringLiteral("qt_fitScrollArea"), Qt::FindDirectChildrenOnly);
    if (!alan || !alan->widget())
        return;
    QSize erisim(0, 0);
    for (QWidget* c : alan->widget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (!c->isWindow() && gorunur(c))
            erisim = erisim.expandedTo(QSize(c->geometry().right() + 1, c->geometry().bottom() + 1));
    const QSize gorunen = alan->viewport()->size();
    const bool asagi = alan->verticalScrollBar()->isVisible(), yana = alan->horizontalScrollBar()->isVisible();
    if ((asagi && erisim.height() <= gorunen.height() + alan->horizontalScrollBar()->height())
        || (yana && erisim.width() <= gorunen.width() + alan->verticalScrollBar()->width()))
        out << QStringLiteral("%1: the window scrolls needlessly: its controls reach %2×%3, it shows %4×%5")
                   .arg(ekran).arg(erisim.width()).arg(erisim.height()).arg(gorunen.width()).arg(gorunen.height());
    else if (asagi || (yana && s.kullanilabilir.width() >= 1366))
        out << QStringLiteral("%1: the window scrolls to show its controls: they reach %2×%3, it shows %4×%5")
                   .arg(ekran).arg(erisim.width()).arg(erisim.height()).arg(gorunen.width()).arg(gorunen.height());
}

bool kaydirmaIcinde(const QWidget* w, const QWidget* pencere)
{
    for (const QWidget* p = w->parentWidget(); p && p != pencere; p = p->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(p) && !qobject_cast<const grid::GridView*>(p))
            return true;
    return false;
}

// Whether `w` lies on a page of a tab control (a stack of pages) other than
// the one shown: it shows with that page, never with this one.
bool baskaSayfada(const QWidget* w, const QWidget* pencere)
{
    for (const QWidget* p = w; p && p != pencere; p = p->parentWidget())
        if (auto* yigin = qobject_cast<const QStackedWidget*>(p->parentWidget()); yigin && yigin->currentWidget() != p)
            return true;
    return false;
}

// Two controls shown together on one access key: the key then only walks
// the focus between them, and Enter after it presses whichever it stopped
// on. A disabled control counts: it comes back on; so does a hidden one (a
// panel the form shows later). The controls of a tab page count with the
// page shown: the pages are looked at one by one (TumSayfalariDenetle), and
// pages never shown together may share a letter. A panel's controls are a
// set of their own: while it shows they alone hold keys (the window's show
// none), and hidden they hold none.
void erisimTuslari(QStringList& out, const QString& ekran, QWidget* pencere)
{
    // The outermost panel `w` lies in, or null.
    const auto paneli = [pencere](const QWidget* w) -> const QWidget* {
        const QWidget* panel = nullptr;
        for (const QWidget* p = w; p && p != pencere; p = p->parentWidget())
            if (forms::isPanel(p))
                panel = p;
        return panel;
    };
    QMap<std::pair<const QWidget*, QChar>, QStringList> tuslar;
    const auto ekle = [&](const QWidget* w, const QString& metin) {
        const QChar harf = forms::accessLetter(metin);
        if (!harf.isNull() && !baskaSayfada(w, pencere))
            tuslar[{paneli(w), forms::accessKeyOf(harf)}] << KontrolAdi(w) + QStringLiteral(" \"") + tekSatir(metin) + u'"';
    };
    for (QWidget* w : pencere->findChildren<QWidget*>()) {
        if (w->window() != pencere || w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            ekle(b, b->text());
        else if (auto* l = qobject_cast<QLabel*>(w); l && l->buddy())
            ekle(l, l->text());
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            ekle(g, g->title());
        else if (auto* t = qobject_cast<QTabBar*>(w))
            for (int i = 0; i < t->count(); ++i)
                if (t->isTabVisible(i))
                    ekle(t, t->tabText(i));
    }
    for (auto it = tuslar.cbegin(); it != tuslar.cend(); ++it)
        if (it.value().size() > 1)
            out << QStringLiteral("%1: Alt+%2 is the access key of %3")
                       .arg(ekran, it.key().second, it.value().join(QStringLiteral(", ")));
    // The main window stays under every screen: Alt+K, the screens' close
    // key, pressed once too often there must do nothing.
    if (pencere == forms::mainWindow()) {
        QStringList kapatan = tuslar.value({nullptr, kKapatmaTusu});
        for (QMenuBar* m : pencere->findChildren<QMenuBar*>())
            for (QAction* a : m->actions())
                if (forms::accessKeyOf(forms::accessLetter(a->text())) == kKapatmaTusu)
                    kapatan << QStringLiteral("menu \"") + tekSatir(a->text()) + u'"';
        if (!kapatan.isEmpty())
            out << QStringLiteral("%1: Alt+%2, the key that closes every screen, is the access key of %3 on the main window")
                       .arg(ekran, kKapatmaTusu, kapatan.join(QStringLiteral(", ")));
    }

    // Every button, option and tool-bar command shown is reached by a key:
    // an access key of its own, a label's that leads to it, or a key of its
    // own (a caption without a letter, such as ">>": Alt and a digit). A
    // caption with a letter shows its key: a digit it is pressed with only
    // shows in its tip (the keys of a hidden control, a panel shown later,
    // left it none). A tool button that shows its text is a button too.
    QSet<const QWidget*> etiketli;
    for (QLabel* l : pencere->findChildren<QLabel*>())
        if (l->buddy() && !forms::accessLetter(l->text()).isNull())
            etiketli.insert(l->buddy());
    for (QAbstractButton* b : pencere->findChildren<QAbstractButton*>()) {
        if (b->window() != pencere || !gorunur(b) || b->text().trimmed().isEmpty())
            continue;
        auto* arac = qobject_cast<QToolButton*>(b);
        const bool komut = arac && arac->defaultAction() && !arac->defaultAction()->text().isEmpty();
        const bool yazili = arac && !komut && (arac->icon().isNull() || arac->toolButtonStyle() != Qt::ToolButtonIconOnly);
        if (!qobject_cast<QPushButton*>(b) && !qobject_cast<QRadioButton*>(b) && !qobject_cast<QCheckBox*>(b) && !komut
            && !yazili)
            continue;
        bool parca = b->objectName().startsWith(QLatin1String("qt_"));
        for (const QWidget* p = b->parentWidget(); p && p != pencere && !parca; p = p->parentWidget())
            parca = qobject_cast<const QAbstractItemView*>(p)
                    || qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p);
        if (parca || !forms::accessLetter(b->text()).isNull() || etiketli.contains(b))
            continue;
        const bool harfli = std::any_of(b->text().cbegin(), b->text().cend(), [](QChar c) { return c.isLetter(); });
        if (!b->shortcut().isEmpty() || (komut && !arac->defaultAction()->shortcut().isEmpty())) {
            if (harfli && !komut && b->shortcut().toString().startsWith(QLatin1String("Alt+"))
                && b->shortcut().toString().back().isDigit())
                out << QStringLiteral("%1: %2 \"%3\" is pressed with %4, its letters shown without a key")
                           .arg(ekran, KontrolAdi(b), tekSatir(b->text()), b->shortcut().toString());
            continue;
        }
        out << QStringLiteral("%1: %2 \"%3\" has no access key").arg(ekran, KontrolAdi(b), tekSatir(b->text()));
    }
}

}  // namespace

QString Anahtar(const QString& bulgu)
{
    const int iki = bulgu.indexOf(QLatin1String(": "));
    if (iki < 0)
        return bulgu;
    QString ekran = bulgu.left(iki);
    if (const int sekme = ekran.indexOf(QLatin1String(" ["));  sekme >= 0)
        ekran.truncate(sekme);
    QString kalan = bulgu.mid(iki + 2);
    const int tirnak = kalan.indexOf(u'"');
    const int kapanis = tirnak >= 0 ? kalan.indexOf(u'"', tirnak + 1) : -1;
    if (kapanis >= 0)
        kalan.truncate(kapanis + 1);
    else if (kalan.startsWith(QLatin1String("the window")))
        kalan = QStringLiteral("the window");
    return ekran + QStringLiteral(": ") + kalan;
}

void ListeKomutlariniBas(QWidget* pencere)
{
    const QLocale tr(QLocale::Turkish, QLocale::Turkey);
    QList<QPointer<QAbstractButton>> komutlar;
    for (QAbstractButton* b : pencere->findChildren<QAbstractButton*>()) {
        if (qobject_cast<QRadioButton*>(b))
            continue;
        QString yazi = b->text();
        yazi.remove(QLatin1Char('&'));
        yazi = tr.toLower(yazi.simplified());
        const bool listeler = yazi.contains(QStringLiteral("göster")) || yazi.contains(QStringLiteral("listele"))
                              || (yazi.startsWith(QStringLiteral("tüm")) && yazi.endsWith(QStringLiteral("işaretli")));
        if (listeler && !yazi.contains(QStringLiteral("(f10)")))
            komutlar << b;
    }
    for (const QPointer<QAbstractButton>& b : komutlar) {
        if (!b || !pencere->isVisible() || !b->isVisibleTo(pencere) || !b->isEnabled())
            continue;
        b->click();
        QApplication::processEvents();
    }
}

QString KontrolAdi(const QWidget* w)
{
    if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
        return w->objectName();
    QString ad = QString::fromLatin1(w->metaObject()->className());
    if (w->isWindow())
        return ad;
    const QWidget* p = w->parentWidget();
    while (p && !p->isWindow() && (p->objectName().isEmpty() || p->objectName().startsWith(QLatin1String("qt_"))))
        p = p->parentWidget();
    if (p && !p->isWindow())
        ad += QStringLiteral(" in ") + p->objectName();
    return ad;
}

QStringList Denetle(QWidget* pencere, const QString& ekran, const Secenekler& s)
{
    QStringList out;
    QList<QWidget*> hepsi = pencere->findChildren<QWidget*>();
    hepsi.prepend(pencere);
    for (QWidget* w : hepsi) {
        if (w != pencere && (w->isWindow() || !gorunur(w)))
            continue;
        if (auto* l = qobject_cast<QLabel*>(w)) {
            etiket(out, ekran, l);
            if (l->wordWrap())
                elleKirilmis(out, ekran, l, l->text());
        } else if (auto* p = qobject_cast<QPlainTextEdit*>(w); p && p->isReadOnly()
                   && p->lineWrapMode() != QPlainTextEdit::NoWrap) {
            elleKirilmis(out, ekran, p, p->toPlainText());
        }
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            dugme(out, ekran, b);
        else if (auto* t = qobject_cast<QTabBar*>(w))
            sekmeler(out, ekran, t);
        else if (auto* v = qobject_cast<grid::GridView*>(w))
            izgara(out, ekran, v, s);
        else if (auto* h = qobject_cast<QHeaderView*>(w))
            basliklar(out, ekran, h);
        if (auto* g = qobject_cast<QGroupBox*>(w))
            grupKutusu(out, ekran, g);
        else if (auto* f = qobject_cast<QFrame*>(w))
            cizgiler(out, ekran, f);
        ustUsteBinme(out, ekran, w);
        if (auto* v = qobject_cast<grid::GridView*>(w))
            yanaKayma(out, ekran, v);
        if (w != pencere)
            tasma(out, ekran, w);
    }

    if (s.erisimTuslari)
        erisimTuslari(out, ekran, pencere);

    if (!s.kullanilabilir.isEmpty()) {
        pencereKaydirmasi(out, ekran, pencere, s);
        const QRect alan = s.kullanilabilir;
        const bool buyuk = pencere->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
        const QSize dis = pencere->size() + QSize(2 * kKenar, kBaslikCubugu + kKenar);
        if (!buyuk) {  // a maximised window is sized by the window manager
            const QRect r(pencere->frameGeometry().topLeft(), dis);
            if (!alan.contains(r))
                out << QStringLiteral("%1: the window with its caption and borders lies at %2,%3 %4×%5, outside %6×%7")
                           .arg(ekran).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())
                           .arg(alan.width()).arg(alan.height());
        } else if (pencere->width() > alan.width() || pencere->height() > alan.height()) {
            // Sized by the window manager, unless its least size is larger.
            out << QStringLiteral("%1: the window maximised is %2×%3, larger than the screen's %4×%5")
                       .arg(ekran).arg(pencere->width()).arg(pencere->height()).arg(alan.width()).arg(alan.height());
        }
        // Every control can be reached: inside the window (as much of it as
        // the screen shows), or inside a scroll area that is.
        QRect ic = pencere->rect();
        if (!buyuk)
            ic.setWidth(std::min(ic.width(), alan.width() - 2 * kKenar));
        if (!buyuk)
            ic.setHeight(std::min(ic.height(), alan.height() - kBaslikCubugu - kKenar));
        QSet<const QWidget*> disarida;
        for (QWidget* w : hepsi) {
            if (w == pencere || w->isWindow() || !gorunur(w) || kaydirmaIcinde(w, pencere))
                continue;
            if (disarida.contains(w->parentWidget()))
                continue;
            const QRect r(w->mapTo(pencere, QPoint(0, 0)), w->size());
            if (!ic.contains(r)) {
                disarida.insert(w);
                out << bul(ekran, w, QString(),
                           QStringLiteral("lies at %1,%2 %3×%4, beyond the window's %5×%6")
                               .arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).arg(ic.width()).arg(ic.height()));
            }
        }
    }
    return out;
}

QStringList TumSayfalariDenetle(QWidget* pencere, const QString& ekran, const Secenekler& s)
{
    QStringList out = Denetle(pencere, ekran, s);
    QSet<QString> gorulen(out.cbegin(), out.cend());
    // A finding on a page is kept once, under the first page that shows it.
    const auto sayfada = [&](const QString& sayfa) {
        QStringList yeni = Denetle(pencere, ekran, s);
        for (const QString& y : yeni)
            if (!gorulen.contains(y)) {
                gorulen.insert(y);
                out << QString(y).replace(0, ekran.size(), ekran + QStringLiteral(" [") + sayfa + u']');
            }
    };
    // Every other page of a tab widget or a bare tab bar, then back.
    const auto sayfalariGez = [&](auto* t) {
        const int ilk = t->currentIndex();
        for (int i = 0; i < t->count(); ++i) {
            if (i == ilk || !t->isTabEnabled(i) || !t->isTabVisible(i))
                continue;
            t->setCurrentIndex(i);
            QApplication::processEvents();
            sayfada(mnemoniksiz(t->tabText(i)));
        }
        t->setCurrentIndex(ilk);
    };
    for (QTabWidget* t : pencere->findChildren<QTabWidget*>())
        if (gorunur(t)) sayfalariGez(t);
    for (QTabBar* t : pencere->findChildren<QTabBar*>())
        if (gorunur(t) && !qobject_cast<QTabWidget*>(t->parentWidget())) sayfalariGez(t);
    return out;
}

}  // namespace ekrandenetimi
