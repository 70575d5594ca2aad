#include "platform/report/ReportMargins.h"

#include "platform/ini/IniOkuYaz.h"
#include "platform/report/Report.h"
#include "platform/sys/DataRoot.h"

#include <QLoggingCategory>
#include <QRegularExpression>

#include <cfenv>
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

int roundEven(double v)
{
    if (!std::isfinite(v)) return 0;
    return int(std::nearbyint(std::clamp(v, -2e9, 2e9)));  // default mode: halves to even
}

// Leading numeric part ("12abc" → 12, "9,5" → 9, "" → 0), "." as decimal point.
double leadingNumber(const QString& s)
{
    static const QRegularExpression re(QStringLiteral("^\\s*[-+]?(\\d+\\.?\\d*|\\.\\d+)"));
    const auto m = re.match(s);
    return m.hasMatch() ? m.captured(0).trimmed().toDouble() : 0.0;
}

int storedValue(const QString& section, const QString& key)
{
    const QString v = ini::IniOkuYaz(QStringLiteral("GET"), marginsFile(), section, key);
    bool ok = false;
    const double d = v.trimmed().toDouble(&ok);
    return ok ? roundEven(d) : 0;  // a non-number counts as 0
}

void writeAll(const QString& section, const Margins& m)
{
    RaporBosluguYaz(section, QStringLiteral("sol"), QString::number(m.sol));
    RaporBosluguYaz(section, QStringLiteral("ust"), QString::number(m.ust));
    RaporBosluguYaz(section, QStringLiteral("sag"), QString::number(m.sag));
    RaporBosluguYaz(section, QStringLiteral("alt"), QString::number(m.alt));
}

}  // namespace

void RaporBosluguYaz(const QString& section, const QString& key, const QString& value)
{
    ini::IniOkuYaz(QStringLiteral("WRITE"), marginsFile(), section, key, value);
}

int marginBoxValue(const QString& text) { return roundEven(leadingNumber(text)); }

void RaporBosluklariniUygula(Report& report)
{
    const QString section = report.name();
    Margins& g = RaporBosluklari();
    g.sol = storedValue(section, QStringLiteral("sol"));
    g.ust = storedValue(section, QStringLiteral("ust"));
    g.sag = storedValue(section, QStringLiteral("sag"));
    g.alt = storedValue(section, QStringLiteral("alt"));
    PageSettings& ps = report.pageSettings();
    if (g.sol != 0 || g.ust != 0) {
        // Hand-edited values cannot push the body off the paper.
        const QSizeF paper = ps.paperSizeTw();
        auto clampTo = [](int tw, double span) { return std::clamp(double(tw), 0.0, span / 2); };
        ps.leftMargin = clampTo(MmTwip(g.sol), paper.width());
        ps.topMargin = clampTo(MmTwip(g.ust), paper.height());
        ps.rightMargin = clampTo(MmTwip(g.sag), paper.width());
        ps.bottomMargin = clampTo(MmTwip(g.alt), paper.height());
    } else {
        g = Margins{TwipMm(ps.leftMargin), TwipMm(ps.topMargin), TwipMm(ps.rightMargin), TwipMm(ps.bottomMargin)};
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
}

void MarginEditor::save(const Margins& values)
{
    RaporBosluklari() = values;
    saved_ = values;
    writeAndRestart();
}

void MarginEditor::exit()
{
    if (!(RaporBosluklari() == saved_)) {
        RaporBosluklari() = saved_;
        writeAndRestart();
    }
}

}  // namespace rpt
