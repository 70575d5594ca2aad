/*
 * Gathers the lines of one day's study-hall slip from the database. The day's absence rows are
 * first sorted into one bucket per period, then each bucket is written out with the student's
 * details looked up row by row. The buckets give the period order, since the query itself asks for
 * none.
 */
#include "attendance/EtutYoklamaFisi.h"

#include "core/Degerler.h"
#include "core/OrtakAramalar.h"
#include "core/Tarih.h"

#include <array>

namespace attendance {

QString FisTarihi(const QString& yazilan)
{
    if (!core::TarihKontrol(yazilan)) return {};
    return core::TarihParcala(yazilan);
}

std::vector<EtutFisSatiri> EtutFisSatirlari(db::Database& v, const QString& tarih8)
{
    struct Kayit {
        qint64 no;
        QString aciklama;
    };
    std::array<std::vector<Kayit>, kFisEtutSayisi> etutler;
    // Stays open until the function returns, so the student look-ups below run in the same
    // transaction as the day's list.
    db::Transaction okuma(v, db::Transaction::Read);
    // One table without an order: the rows come in stored order.
    db::Recordset rs = v.query(u"SELECT LNGETUTNO, LNGOGRNO, TXTACIKLAMA FROM ETUTDEVAM WHERE TXTTARIH=?", {tarih8});
    for (; !rs.eof(); rs.moveNext()) {
        const qint64 etut = static_cast<qint64>(core::N_TVAL(rs.fields(0).toVariant()));
        // Also guards the array index below: only 1 to 5 may reach etut - 1.
        if (etut < 1 || etut > kFisEtutSayisi) continue;
        etutler[size_t(etut - 1)].push_back(
            {static_cast<qint64>(core::N_TVAL(rs.fields(1).toVariant())), core::NZ(rs.fields(2).toVariant())});
    }
    rs.close();

    std::vector<EtutFisSatiri> satirlar;
    for (int e = 1; e <= kFisEtutSayisi; ++e) {
        for (const Kayit& k : etutler[size_t(e - 1)]) {
            EtutFisSatiri s;
            s.etutNo = e;
            db::Recordset g = v.query(
                u"SELECT Ogr_Sinif, Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi FROM OgrenciGenel WHERE Ogr_Konaklik_No=?", {k.no});
            // Without a general row the line keeps only its period number; the note is left out
            // too, as it is set in this branch.
            if (!g.eof()) {
                s.sinif = core::NZ(g.fields(0).toVariant());
                s.okulNo = QString::number(static_cast<qint64>(core::N_TVAL(g.fields(1).toVariant())));
                s.adiSoyadi = core::NZ(g.fields(2).toVariant()) + u' ' + core::NZ(g.fields(3).toVariant());
                s.aciklama = k.aciklama;
            }
            satirlar.push_back(std::move(s));
        }
        // Added even when the period has no rows, so each period reaches the report. Two rows in
        // period 1 and none elsewhere give 3 + 1 + 1 + 1 + 1 = 7 lines.
        EtutFisSatiri bos;
        bos.etutNo = e;
        bos.bos = true;
        satirlar.push_back(bos);
    }
    return satirlar;
}

QStringList EtutFisBasliklari()
{
    QStringList l;
    for (int e = 1; e <= kFisEtutSayisi; ++e) l << core::EtutBasligi(e);
    return l;
}

}  // namespace attendance
