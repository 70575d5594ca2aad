#include "platform/report/ReportMargins.h"

#include "platform/ini/IniOkuYaz.h"
#include "platform/report/PageCheck.h"
#include "platform/report/Report.h"
#include "platform/sys/DataRoot.h"
#include "platform/sys/Prompter.h"
#include "platform/text/AppLocale.h"
#include "platform/text/Vb.h"

#include <QLoggingCategory>
#include <QRegularExpression>

#include <cmath>

namespace rpt {

Q_DECLARE_LOGGING_CATEGORY(lcReport)

Margins& RaporBosluklari()
{
    static Margins m;
    return m;
}

int MmTwip(int mm) { return int(std::trunc(mm * 56.7)); }
int TwipMm(double twips) { return int(std::trunc(twips / 56.7)); }

QString marginsFile() { return sys::DataRoot::systemFolder() + QStringLiteral("/BoslukRp.ini"); }

namespace {

// Whole millimetres, halves away from zero.
int wholeMm(double v)
{
    if (!std::isfinite(v)) return 0;
    return int(vb::round(std::clamp(v, -2e9, 2e9)));
}

// The number a box starts with, "," or "." as the decimal separator ("9,5"
// and "9.5" both 9.5; "12abc" → 12; "" → 0).
double leadingNumber(const QString& s)
{
    static const QRegularExpression re(QStringLiteral("^\\s*[-+]?(\\d+[.,]?\\d*|[.,]\\d+)"));
    const auto m = re.match(s);
    if (!m.hasMatch()) return 0.0;
    const QString number = m.captured(0).trimmed();
    text::AppLocale decimals;  // no grouping: a separator is the decimal one
    decimals.decimalSeparator = number.contains(QLatin1Char(',')) ? QLatin1Char(',') : QLatin1Char('.');
    decimals.thousandsSeparator = QChar();
    return vb::parseNumber(number, decimals).value_or(0.0);
}

int storedValue(const QString& section, const QString& key)
{
    const QString v = ini::IniOkuYaz(QStringLiteral("GET"), marginsFile(), section, key);
    const auto d = vb::parseNumber(v.trimmed(), text::AppLocale::mainProgram());
    return d ? wholeMm(*d) : 0;  // a non-number counts as 0
}

void writeAll(const QString& section, const Margins& m)
{
    RaporBosluguYaz(section, QStringLiteral("sol"), QString::number(m.sol));
    RaporBosluguYaz(section, QStringLiteral("ust"), QString::number(m.ust));
    RaporBosluguYaz(section, QStringLiteral("sag"), QString::number(m.sag));
    RaporBosluguYaz(section, QStringLiteral("alt"), QString::number(m.alt));
}

}  // namespace

BodyAcross marginsAcross(const PageSettings& ps)
{
    page::Page held;
    held.sizeTw = ps.paperSizeTw();
    held.paperSize = ps.paperSize;
    // Inside the printable area by a stroke's width, so that a frame's line
    // drawn on the body's edge stays inside too.
    const QRectF safe = printableArea(held).adjusted(10, 0, -10, 0);
    return {std::max(ps.leftMargin, safe.left()), std::min(held.sizeTw.width() - ps.rightMargin, safe.right())};
}

QString marginsTooWide(Report& report, const Margins& m)
{
    if (!(report.narrowestWidth > 0)) return {};
    PageSettings ps = report.pageSettings();
    const double paper = ps.paperSizeTw().width();
    ps.leftMargin = std::clamp(double(MmTwip(m.sol)), 0.0, paper / 2);
    ps.rightMargin = std::clamp(double(MmTwip(m.sag)), 0.0, paper / 2);
    const BodyAcross a = marginsAcross(ps);
    if (a.width() >= report.narrowestWidth - 0.5) return {};
    auto mm = [](double tw) { return QString::number(int(std::floor(tw / 56.7 + 1e-9))); };
    // The least whole millimetres that hold the layout, as the margins are
    // typed: the same test as above, so that a room of that many fits.
    const int gerekli = int(std::ceil((report.narrowestWidth - 0.5) / 56.7 - 1e-9));
    // What took room off the margins typed, said only where it took some:
    // less than a twentieth of a millimetre changes no figure the sentence
    // gives. The frame's stroke kept inside the room is no part of it.
    constexpr double kAz = 0.05 * 56.7;
    const double kenar = paper - kUnprintableTw;
    const bool solSerit = kUnprintableTw - ps.leftMargin >= kAz;
    // A Letter page keeps inside what A4 paper prints as well (a school
    // loads A4 as often): its right side is counted up to that, not up to
    // Letter's own strip.
    page::Page held;
    held.sizeTw = ps.paperSizeTw();
    held.paperSize = ps.paperSize;
    const double sagSinir = printableArea(held).right();
    const bool sagSerit = (paper - ps.rightMargin) - kenar >= kAz && sagSinir >= kenar - kAz;
    const bool a4Siniri = sagSinir < kenar - kAz && (paper - ps.rightMargin) - sagSinir >= kAz;
    QStringList nedenler;
    if (solSerit || sagSerit) nedenler << QStringLiteral("kâğıdın yazıcının basamadığı 5 mm'lik kenarı düşülerek");
    if (a4Siniri)
        nedenler << QStringLiteral("sağda, sayfa A4 kâğıda da basılabilsin diye, A4'ün basılabilen %1 mm'sine kadar sayılarak")
                        .arg(std::lround(sagSinir * 25.4 / 1440.0));
    QString kagit;
    switch (ps.paperSize) {
    case PaperA4: kagit = QStringLiteral("A4"); break;
    case PaperLetter: kagit = QStringLiteral("Letter"); break;
    case PaperA5: kagit = QStringLiteral("A5"); break;
    default: kagit = mm(paper) + QStringLiteral(" mm genişliğindeki"); break;
    }
    return QStringLiteral("Sol %1 mm ve sağ %2 mm boşlukla \"%3\" için %4 kâğıtta %5 mm genişlik kalıyor%6; belge en "
                          "az %7 mm ister ve bu boşluklara sığmaz. Sol ve sağ boşlukların toplamını küçültünüz.")
        .arg(m.sol)
        .arg(m.sag)
        .arg(report.windowTitle(), kagit, mm(std::max(0.0, a.width())),
             nedenler.isEmpty() ? QString() : QStringLiteral(" (") + nedenler.join(QStringLiteral(" ve ")) + u')',
             QString::number(gerekli));
}

void RaporBosluguYaz(const QString& section, const QString& key, const QString& value)
{
    ini::IniOkuYaz(QStringLiteral("WRITE"), marginsFile(), section, key, value);
}

int marginBoxValue(const QString& box) { return wholeMm(leadingNumber(box)); }

void RaporBosluklariniUygula(Report& report)
{
    const QString section = report.name();
    Margins& g = RaporBosluklari();
    g.sol = storedValue(section, QStringLiteral("sol"));
    g.ust = storedValue(section, QStringLiteral("ust"));
    g.sag = storedValue(section, QStringLiteral("sag"));
    g.alt = storedValue(section, QStringLiteral("alt"));
    PageSettings& ps = report.pageSettings();
    const Margins own{TwipMm(ps.leftMargin), TwipMm(ps.topMargin), TwipMm(ps.rightMargin), TwipMm(ps.bottomMargin)};
    ps.userMargins = false;
    if (g.sol != 0 || g.ust != 0) {
        // The layout's own margins are stored on its first run: only others
        // are the user's.
        ps.userMargins = !(g == own);
        // Hand-edited values cannot push the body off the paper.
        const QSizeF paper = ps.paperSizeTw();
        auto clampTo = [](int tw, double span) { return std::clamp(double(tw), 0.0, span / 2); };
        ps.leftMargin = clampTo(MmTwip(g.sol), paper.width());
        // Printers cannot print the outermost 5 mm of the paper. Pages are
        // moved off a side edge where there is room, but a full page has no
        // room above or below it: a top or bottom margin typed under 5 mm and
        // smaller than the layout's own lays the pages out with the smaller
        // of the layout's own margin and 5 mm (and a frame's stroke). The
        // layout's own margins, stored on its first run, apply as they are;
        // the form keeps showing what was typed.
        auto vertical = [&](int mm, double own) {
            const double typed = clampTo(MmTwip(mm), paper.height());
            if (mm >= 5 || typed > own - 56.7) return typed;
            return std::max(typed, std::min(own, kUnprintableTw + 30));
        };
        ps.topMargin = vertical(g.ust, ps.topMargin);
        ps.rightMargin = clampTo(MmTwip(g.sag), paper.width());
        ps.bottomMargin = vertical(g.alt, ps.bottomMargin);
    } else {
        g = own;
        writeAll(section, g);
        if (storedValue(section, QStringLiteral("sol")) != g.sol || storedValue(section, QStringLiteral("ust")) != g.ust)
            qCDebug(lcReport) << "margins of" << section << "could not be stored in" << marginsFile();
    }
    if (report.printWidth == 11385)
        ps.rightMargin = 1;
}

MarginEditor::MarginEditor(Report& report) : report_(report)
{
    RaporBosluklariniUygula(report_);
    saved_ = RaporBosluklari();
}

void MarginEditor::writeAndRestart()
{
    writeAll(report_.name(), RaporBosluklari());
    report_.restart();
}

void MarginEditor::show(const Margins& values)
{
    RaporBosluklari() = values;
    writeAndRestart();
    warnIfTooWide(values);
}

void MarginEditor::save(const Margins& values)
{
    RaporBosluklari() = values;
    saved_ = values;
    writeAndRestart();
    warnIfTooWide(values);
}

void MarginEditor::warnIfTooWide(const Margins& values)
{
    const QString text = marginsTooWide(report_, values);
    if (text.isEmpty()) {
        warned_.reset();
        return;
    }
    // "Göster" then "Kaydet" with the same values: said once.
    if (warned_ && *warned_ == values) return;
    warned_ = values;
    sys::msgBox(text, sys::vbOKOnly | sys::vbExclamation, QStringLiteral("Uyarı"));
}

void MarginEditor::exit()
{
    if (!(RaporBosluklari() == saved_)) {
        RaporBosluklari() = saved_;
        writeAndRestart();
    }
}

}  // namespace rpt
