#pragma once
// What the roll-call layouts share: the text boxes in Arial, the official
// letter-head lines, the approval lines of the shared approval blocks and
// the close tool the preview shows once the run has ended.

#include "platform/report/Controls.h"

#include <QString>
#include <initializer_list>

namespace rpt { class Report; class Section; }

namespace attendance {

// A text box in Arial of `pt` points, on one line, optionally framed.
rpt::TextControl& RaporMetni(rpt::TextControl& t, double pt, bool kalin, rpt::HAlign hiza = rpt::HAlign::Left,
                             bool cizgili = false);

// Approval lines "<onEk><b><s>" (block b = 1.. at the lefts given, line s =
// 1..3 at the tops given), each `genislik` wide and `yukseklik` high, centred.
void OnaySatirlariniKur(rpt::Section& s, std::initializer_list<double> sollar, std::initializer_list<double> ustler,
                        double genislik, const QString& onEk = QStringLiteral("Onay"), double yukseklik = 285);
// Fills <onEk>11.. with the three lines of entries 1..blokSayisi of the
// shared approval blocks (an entry not chosen prints empty).
void OnaySatirlariniDoldur(rpt::Report& r, int blokSayisi, const QString& onEk = QStringLiteral("Onay"));

// Fills <onEk>1..<onEk>4 with the year's official letter-head lines.
void ResmiBasliklariDoldur(rpt::Report& r, const QString& onEk);

// Tool 21 becomes "&Kapat" with the tooltip "Çıkış" at the end of a run.
void KapatAraciniKur(rpt::Report& r);

}  // namespace attendance
