#include "documents/AdresYazimi.h"

#include "platform/report/Controls.h"
#include "platform/report/GrowingRow.h"
#include "platform/report/Section.h"
#include "platform/report/TextMeasurer.h"

#include <algorithm>

namespace documents {

bool KutuyaSigar(const rpt::TextControl& t, const rpt::Section& s)
{
    if (t.text.isEmpty()) return true;
    const QStringList satirlar = rpt::linesInBox(t, s);
    const qsizetype n = satirlar.size();
    // As the engine judges a text whole: its lines' letters within the
    // box's height, and no word broken between its letters.
    if (rpt::TextMeasurer::heightNeeded(t.font, n) > t.height() + 0.5) return false;
    if (satirlar.join(u' ').simplified() != t.text.simplified()) return false;
    if (n == 1 || !(t.borders.top || t.borders.bottom)) return true;
    // Lines stacked in a ruled cell need their full height, descenders
    // too, and the room the engine keeps over the marks of capitals at the
    // top and as much under the descenders at the foot.
    const double satir = rpt::TextMeasurer::lineHeight(t.font);
    return double(n) * satir + 2 * rpt::TextMeasurer::kMarkRoom <= t.height() + 0.5;
}

QString SigdigiKadari(rpt::TextControl& t, const rpt::Section& s, const QString& metin)
{
    const QStringList sozcukler = metin.simplified().split(u' ', Qt::SkipEmptyParts);
    // Tried in the box itself, where the engine measures it among its
    // neighbours; left as it was found.
    const QString onceki = t.text;
    const bool sarar = t.wordWrap;
    t.wordWrap = true;
    auto kisa = [&](qsizetype k) {
        return k == 0 ? kEksikIsareti : QStringList(sozcukler.mid(0, k)).join(u' ') + u' ' + kEksikIsareti;
    };
    // The words that fit grow with their number: the most is found by halves.
    qsizetype az = 0, cok = sozcukler.size();  // az fit, more than cok never do
    while (az < cok) {
        const qsizetype orta = (az + cok + 1) / 2;
        t.text = kisa(orta);
        if (KutuyaSigar(t, s)) az = orta;
        else cok = orta - 1;
    }
    t.text = onceki;
    t.wordWrap = sarar;
    return kisa(az);
}

void AdresiYerlestir(rpt::TextControl& t, const rpt::Section& s, const QString& metin, const QList<double>& boyutlar)
{
    t.wordWrap = true;
    t.text = metin;
    for (const double pt : boyutlar) {
        t.font.pt = pt;
        if (KutuyaSigar(t, s)) return;
    }
    t.text = SigdigiKadari(t, s, metin);
}

void AdresiSatirlaraYerlestir(const QList<rpt::TextControl*>& kutular, const rpt::Section& s, const QString& metin,
                              const QList<double>& boyutlar)
{
    if (kutular.isEmpty()) return;
    rpt::TextControl& son = *kutular.last();
    // Whether the boxes before the last take their lines at the size set;
    // what is left for the last one in `kalan`.
    auto dagit = [&](QStringList& kalan) {
        bool tam = true;
        for (qsizetype i = 0; i + 1 < kutular.size(); ++i) {
            rpt::TextControl& k = *kutular.at(i);
            k.wordWrap = true;
            k.text = kalan.join(u' ');
            const QStringList ilk = rpt::linesInBox(k, s).value(0).split(u' ', Qt::SkipEmptyParts);
            // A word wider than the box is broken inside it: no line of
            // whole words fits there at this size.
            if (!ilk.isEmpty() && (ilk.size() > kalan.size() || ilk.last() != kalan.at(ilk.size() - 1))) tam = false;
            const qsizetype n = std::min(ilk.size(), kalan.size());
            k.text = QStringList(kalan.mid(0, n)).join(u' ');
            k.wordWrap = false;
            kalan = kalan.mid(n);
        }
        son.wordWrap = true;
        son.text = kalan.join(u' ');
        return tam;
    };
    const QStringList sozcukler = metin.simplified().split(u' ', Qt::SkipEmptyParts);
    for (const double pt : boyutlar) {
        for (rpt::TextControl* k : kutular) k->font.pt = pt;
        QStringList kalan = sozcukler;
        if (dagit(kalan) && KutuyaSigar(son, s)) return;
    }
    if (!KutuyaSigar(son, s)) son.text = SigdigiKadari(son, s, son.text);
}

}  // namespace documents
