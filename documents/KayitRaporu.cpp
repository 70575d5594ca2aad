/*
 * Steps through the ticked rows of a grid that it refers to but does not own, so the grid must
 * outlive the report. reportStart rewinds the walk, sonrakiSatir moves it on, and hucre and
 * fotografYukle read the row it stopped at, so both need a sonrakiSatir that returned true.
 */
#include "documents/KayitRaporu.h"

#include "attendance/RaporYardimcilari.h"
#include "core/Degerler.h"
#include "core/VeriDosyalari.h"
#include "documents/BelgeListesi.h"
#include "documents/KayitFormu.h"
#include "platform/grid/Grid.h"
#include "platform/report/ReportFrame.h"

namespace documents {

KayitRaporu::KayitRaporu(const QString& ad, const grid::Grid& g) : rpt::Report(ad), g_(g) {}

bool KayitRaporu::sonrakiSatir()
{
    satir_ = SonrakiIsaretliSatir(g_, sayac_, kKayitTik);
    return satir_ != 0;
}

QString KayitRaporu::hucre(int kolon) const { return g_.text(satir_, kolon); }

void KayitRaporu::fotografYukle(QStringView resim)
{
    auto* foto = find<rpt::PictureControl>(resim);
    // Emptied first, so a student without a photo does not show the previous student's.
    foto->clear();
    const QString yol = fotograflar_.yol(qint64(core::N_TVAL(hucre(kKayitKonaklikNo))));
    foto->visible = !yol.isEmpty() && foto->loadFile(yol);
}

rpt::TextControl& KayitRaporuHucre(rpt::TextControl& t, const QString& metin, double pt, bool cizgili, bool kalin,
                                   rpt::HAlign hiza)
{
    attendance::RaporMetni(t, pt, kalin, hiza, cizgili);
    t.text = metin;
    return t;
}

void KayitRaporu::reportStart()
{
    sayac_ = 0;
    satir_ = 0;
    // A fresh directory for this run, in place of the last run's.
    fotograflar_ = core::FotografDizini(QString());
}

void KayitRaporu::reportEnd() { attendance::KapatAraciniKur(*this); }

void KayitRaporu::toolbarClick(rpt::Tool& tool) { rpt::RaporAracTiklandi(*this, tool, kBaslik); }

}  // namespace documents
