#pragma once
// Page margins per layout, kept in millimetres in BoslukRp.ini (one section
// per layout name: sol, ust, sag, alt) in the per-computer settings folder.

#include <QString>

#include <optional>

namespace rpt {

class Report;
class PageSettings;

struct Margins {
    int sol = 0, ust = 0, sag = 0, alt = 0;  // left, top, right, bottom (mm)
    bool operator==(const Margins&) const = default;
};

// The margins applied or edited last (RaporSolBosluk … RaporAltBosluk).
Margins& RaporBosluklari();

// twips = trunc(mm × 56.7); mm = trunc(twips ÷ 56.7)
int MmTwip(int mm);
int TwipMm(double twips);

// <settings folder>/BoslukRp.ini
QString marginsFile();

// Loads the layout's stored margins onto the report (clamped to half the
// paper), or stores the report's own margins when none (left and top both 0)
// are stored. A print width of 11385 gets a right margin of 1 twip.
void RaporBosluklariniUygula(Report& report);

// Where the body of a page with these settings may run across, in twips from
// the paper's left edge: from the left margin to the right one, kept off the
// strip printers cannot print.
struct BodyAcross {
    double left = 0, right = 0;
    double width() const { return right - left; }
};
BodyAcross marginsAcross(const PageSettings& ps);

// Said when margins leave a layout less room across than its narrowestWidth;
// empty when they leave enough (or the layout does not narrow).
QString marginsTooWide(Report& report, const Margins& m);

// Writes one key of the layout's section.
void RaporBosluguYaz(const QString& section, const QString& key, const QString& value);

// A box of the margin form as whole millimetres: the leading number, with
// "," or "." as the decimal separator, rounded half away from zero
// ("9,5" → 10, "" → 0).
int marginBoxValue(const QString& box);

// The margin form without its window.
class MarginEditor {
public:
    // Applies the report's margins; the globals become the saved ones.
    explicit MarginEditor(Report& report);
    Margins current() const { return RaporBosluklari(); }
    Margins saved() const { return saved_; }
    // "&Göster": globals ← values, write, restart the report.
    void show(const Margins& values);
    // "&Kaydet": as show, and the values become the saved ones.
    void save(const Margins& values);
    // "Çıkış": puts the saved values back (write and restart) when changed.
    void exit();

private:
    void writeAndRestart();
    // Margins the layout cannot narrow to are said at once.
    void warnIfTooWide(const Margins& values);
    Report& report_;
    Margins saved_;
    std::optional<Margins> warned_;  // the values said last, until a set that fits
};

}  // namespace rpt
