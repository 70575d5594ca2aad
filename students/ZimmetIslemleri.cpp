#include "students/ZimmetIslemleri.h"

#include "core/KayitPlani.h"
#include "core/MetinIslemleri.h"
#include "core/Degerler.h"
#include "core/Tarih.h"
#include "core/VeriDosyalari.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/sys/Prompter.h"
#include "platform/text/TurkishText.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <limits>

namespace students {

namespace {

// Column widths of OgrenciZimmet; the note carries one leading blank.
constexpr int kMalzemeAdiUzunlugu = 50;
constexpr int kAciklamaUzunlugu = 255 - 1;

// Item names are one name whatever their letter case, as the database
// compares them.
QString adAnahtari(const QString& ad) { return text::turkishUpper(ad.trimmed()); }

// The columns of an item row, as the delete compares them.
const QStringList& ZimmetSutunlari()
{
    static const QStringList sutunlar{QStringLiteral("Z_Ogr_Konaklik_No"),  QStringLiteral("Z_Malzeme_Adi"),
                                      QStringLiteral("Z_Malzeme_Miktari"),  QStringLiteral("Z_Ogr_Aldigi_Tarih"),
                                      QStringLiteral("Z_Ogr_Teslim_Tarih"), QStringLiteral("Z_Teslim_Eden_No"),
                                      QStringLiteral("Z_Aciklama")};
    return sutunlar;
}

// Every value of the current item row, as a delete compares it.
QHash<QString, db::Value> satirDegerleri(const db::Recordset& rs)
{
    QHash<QString, db::Value> degerler;
    for (const QString& sutun : ZimmetSutunlari()) degerler.insert(core::KucukAd(sutun), rs.fields(sutun).value());
    return degerler;
}

// The fields of an item row a question about its delete names, after the
// row's own name `ad` ("101 numaralı öğrencinin "Yastık" malzemesi").
QList<core::YazilacakAlan> silmeAlanlari(const QString& ad)
{
    return {{QStringLiteral("Z_Malzeme_Adi"), {}, ad + QStringLiteral(": malzeme adı")},
            {QStringLiteral("Z_Malzeme_Miktari"), {}, ad + QStringLiteral(": miktar")},
            {QStringLiteral("Z_Ogr_Aldigi_Tarih"), {}, ad + QStringLiteral(": aldığı tarih")},
            {QStringLiteral("Z_Ogr_Teslim_Tarih"), {}, ad + QStringLiteral(": teslim tarihi")},
            {QStringLiteral("Z_Teslim_Eden_No"), {}, ad + QStringLiteral(": teslim eden")},
            {QStringLiteral("Z_Aciklama"), {}, ad + QStringLiteral(": açıklama")},
            {QStringLiteral("Z_Ogr_Konaklik_No"), {}, ad + QStringLiteral(": öğrenci")}};
}

// A line of an item row read with its number as Z_Satir_No (the staff
// name is the caller's).
ZimmetListeSatiri satirOku(const db::Recordset& rs)
{
    const auto tarih = [](const db::Value& d) { return core::TarihMetni(d.asDate()); };
    ZimmetListeSatiri s;
    s.malzemeAdi = core::NZ(rs.fields("Z_Malzeme_Adi").asString()).isEmpty() ? QString()
                                                                             : rs.fields("Z_Malzeme_Adi").asString();
    s.miktar = rs.fields("Z_Malzeme_Miktari").asString();
    s.aldigiDeger = rs.fields("Z_Ogr_Aldigi_Tarih").value();
    s.aldigiTarih = tarih(s.aldigiDeger);
    s.teslimTarihi = tarih(rs.fields("Z_Ogr_Teslim_Tarih").value());
    const QString aciklama = rs.fields("Z_Aciklama").asString();
    s.aciklama = aciklama.trimmed().isEmpty() ? QString() : aciklama;
    s.satirNo = rs.fields("Z_Satir_No").asInt();
    s.kayitli = satirDegerleri(rs);
    return s;
}

bool tarihYazildi(const QString& metin)
{
    const QString t = metin.trimmed();
    return !t.isEmpty() && t != kBosTarihMaskesi;
}

// The ticked item rows merged by name: a name ticked twice is one row, the
// later row's values winning except a quantity it leaves empty.
struct BirlesikMalzeme {
    QString adi;
    QString miktar;
};
QVector<BirlesikMalzeme> birlestir(const QVector<ZimmetMalzemesi>& malzemeler)
{
    QVector<BirlesikMalzeme> sonuc;
    for (const ZimmetMalzemesi& m : malzemeler) {
        const QString ad = m.adi.trimmed();
        const QString miktar = m.miktar.trimmed();
        auto it = std::find_if(sonuc.begin(), sonuc.end(),
                               [&](const BirlesikMalzeme& b) { return adAnahtari(b.adi) == adAnahtari(ad); });
        if (it == sonuc.end()) {
            sonuc.append({ad, miktar});
            continue;
        }
        it->adi = ad;
        if (!miktar.isEmpty()) it->miktar = miktar;
    }
    return sonuc;
}

// The sentence of a save run stopped at a student.
QString durdu(qint64 no)
{
    return QStringLiteral("%1 numaralı öğrencinin zimmet kaydı yazılamadı; bu öğrenci ve sonrakiler kaydedilmedi.")
        .arg(no);
}

ZimmetRed red(const QString& mesaj, ZimmetAlani alan, const QString& baslik = QString(), int simge = 0)
{
    return {mesaj, baslik, simge, alan};
}

}  // namespace

db::Database ZimmetDosyasiniAc()
{
    return core::YilVeritabaniAc(QString());
}

QVector<ZimmetOgrencisi> ZimmetOgrencileriniOku(db::Database& v, const QString& baslangic, const QString& bitis)
{
    // Two ordered passes read row by row, merged as they come: the numbers
    // that hold items (grouped straight from the index on the item table),
    // then the students. A join of the grouped counts had the database build
    // an index of them on every opening, and a result read whole holds every
    // row in memory at once; both cost more a row the larger the school.
    db::Params p;
    const double bas = core::N_TVAL(baslangic), bit = core::N_TVAL(bitis);
    if (bas != 0) p.push_back(bas);
    if (bit != 0) p.push_back(bit);
    const auto aralik = [&](const QString& alan) {
        QString k;
        if (bas != 0) k += QStringLiteral(" AND %1 >= ?").arg(alan);
        if (bit != 0) k += QStringLiteral(" AND %1 <= ?").arg(alan);
        return k;
    };
    db::Transaction okuma(v, db::Transaction::Read);
    std::vector<qint64> zimmetli;
    for (db::Recordset rs = v.openRecordset(
             QStringLiteral("SELECT Z_Ogr_Konaklik_No FROM OgrenciZimmet WHERE Z_Ogr_Konaklik_No IS NOT NULL%1 "
                            "GROUP BY Z_Ogr_Konaklik_No ORDER BY Z_Ogr_Konaklik_No")
                 .arg(aralik(QStringLiteral("Z_Ogr_Konaklik_No"))),
             db::RsType::ForwardOnly, 0, p);
         !rs.eof(); rs.moveNext())
        zimmetli.push_back(rs.fields(0).asInt());
    QVector<ZimmetOgrencisi> sonuc;
    // The list made once at its size, not copied as it grows.
    sonuc.reserve(qsizetype(v.query(QStringLiteral("SELECT Count(*) FROM OgrenciGenel WHERE 1=1%1")
                                        .arg(aralik(QStringLiteral("Ogr_Konaklik_No"))),
                                    p)
                                .fields(0)
                                .asInt()));
    auto z = zimmetli.cbegin();
    for (db::Recordset rs = v.openRecordset(
             QStringLiteral("SELECT Ogr_Konaklik_No, Ogr_Adi, Ogr_Soyadi, Ogr_Numarasi FROM OgrenciGenel WHERE 1=1%1 "
                            "ORDER BY Ogr_Konaklik_No")
                 .arg(aralik(QStringLiteral("Ogr_Konaklik_No"))),
             db::RsType::ForwardOnly, 0, p);
         !rs.eof(); rs.moveNext()) {
        const db::Value& no = rs.fields(0).value();
        const qint64 n = no.asInt();
        while (z != zimmetli.cend() && *z < n) ++z;
        sonuc.append({core::Metin(no), core::Metin(rs.fields(1).value()), core::Metin(rs.fields(2).value()),
                      core::Metin(rs.fields(3).value()), z != zimmetli.cend() && *z == n});
    }
    okuma.commit();  // ended without a rollback, which would drop the file's cached table layouts
    return sonuc;
}

QStringList MalzemeAdlariniOku(db::Database& v)
{
    QStringList adlar;
    for (db::Recordset rs = v.query(QStringLiteral("SELECT Z_Malzeme_Adi FROM OgrenciZimmet GROUP BY Z_Malzeme_Adi"));
         !rs.eof(); rs.moveNext())
        adlar << core::Metin(rs.fields("Z_Malzeme_Adi").value());
    return adlar;
}

QVector<GorevliSatiri> GorevlileriOku(db::Database& v)
{
    QVector<GorevliSatiri> sonuc;
    for (db::Recordset rs = v.query(QStringLiteral("SELECT G_Sicil_No, G_Adi, G_Soyadi FROM Gorevli ORDER BY G_Sicil_No"));
         !rs.eof(); rs.moveNext())
        sonuc.append({rs.fields("G_Sicil_No").asInt(),
                      core::Metin(rs.fields("G_Adi").value()) + u' ' + core::Metin(rs.fields("G_Soyadi").value())});
    return sonuc;
}

std::optional<QString> GorevliAdi(db::Database& v, qint64 sicilNo)
{
    db::Recordset rs = v.query(QStringLiteral("SELECT G_Adi, G_Soyadi FROM Gorevli WHERE G_Sicil_No=?"), {sicilNo});
    if (rs.eof()) return std::nullopt;
    return rs.fields("G_Adi").asString() + u' ' + rs.fields("G_Soyadi").asString();
}

std::optional<ZimmetRed> ZimmetGirisiniDenetle(db::Database& v, const ZimmetGirisi& g)
{
    const QString no = g.teslimEdenNo.trimmed();
    if (no.isEmpty())
        return red(QStringLiteral("Öğrenciye malzemeyi teslim eden görevlinin numarasını boş geçemezsiniz."),
                   ZimmetAlani::TeslimEden);
    if (!core::TarihKontrol(g.aldigiTarih))
        return red(QStringLiteral("Öğrencinin malzemeyi aldığı TARİH bilgisini boş geçemezsiniz."),
                   ZimmetAlani::AldigiTarih);
    if (g.ogrenciler.isEmpty())
        return red(QStringLiteral("Seçili Öğrenci bulunamadı.\r\nLütfen Öğrenci seçiniz ve tekrar kayıt tuşuna basınız."),
                   ZimmetAlani::Ogrenciler, QStringLiteral("Bulunamadı"), sys::vbInformation);
    const bool adliVar = std::any_of(g.malzemeler.begin(), g.malzemeler.end(),
                                     [](const ZimmetMalzemesi& m) { return !m.adi.trimmed().isEmpty(); });
    if (!adliVar)
        return red(QStringLiteral("Seçili Malzeme bulunamadı.\r\nLütfen Malzeme seçiniz."), ZimmetAlani::Malzemeler,
                   QStringLiteral("Bulunamadı"), sys::vbInformation);

    // Everything below is checked before the first row is touched, so that a
    // refused value never leaves a hand-over half rewritten.
    bool sayi = false;
    const qint64 sicil = core::SayiOku(no, &sayi);
    if (!sayi || sicil > std::numeric_limits<qint32>::max())
        return red(QStringLiteral("Teslim Eden Kişi Numarasını Sayı Giriniz ..."), ZimmetAlani::TeslimEden);
    if (!GorevliAdi(v, sicil))
        return red(QStringLiteral("%1 numaralı görevli kayıtlı değil. Teslim Eden Kişinin Nosu için görevli "
                                  "listesinden (F10) bir görevli seçiniz.")
                       .arg(sicil),
                   ZimmetAlani::TeslimEden);
    if (tarihYazildi(g.teslimTarihi) && !core::TarihKontrol(g.teslimTarihi))
        return red(QStringLiteral("Teslim Tarihini hatalı girdiniz. Lütfen düzeltiniz."), ZimmetAlani::TeslimTarihi,
                   QStringLiteral("Dikkat !"), sys::vbCritical);
    for (const ZimmetMalzemesi& m : g.malzemeler) {
        const QString ad = m.adi.trimmed();
        if (ad.isEmpty())
            return red(QStringLiteral("İşaretli malzeme satırlarından birinin Malzeme Adı boş. Lütfen adını yazınız "
                                      "ya da işaretini kaldırınız."),
                       ZimmetAlani::Malzemeler);
        if (ad.size() > kMalzemeAdiUzunlugu)
            return red(QStringLiteral("\"%1\" Malzeme Adı en fazla %2 karakter olabilir.").arg(ad).arg(kMalzemeAdiUzunlugu),
                       ZimmetAlani::Malzemeler);
        const QString miktar = m.miktar.trimmed();
        bool gecerli = true;
        const qint64 n = miktar.isEmpty() ? 0 : core::SayiOku(miktar, &gecerli);
        if (!gecerli || n > std::numeric_limits<qint32>::max())
            return red(QStringLiteral("\"%1\" malzemesinin Malzeme Miktarı tam sayı olmalıdır.").arg(ad),
                       ZimmetAlani::Malzemeler);
    }
    if (g.aciklama.size() > kAciklamaUzunlugu)
        return red(QStringLiteral("Açıklama en fazla %1 karakter olabilir.").arg(kAciklamaUzunlugu),
                   ZimmetAlani::Yok);
    return std::nullopt;
}

QVector<ZimmetKalanSatiri> ZimmetIsaretsizKalanlar(db::Database& v, const ZimmetGirisi& g)
{
    QSet<QString> anahtarlar;
    for (const BirlesikMalzeme& m : birlestir(g.malzemeler)) anahtarlar.insert(adAnahtari(m.adi));
    const QDate tarih = core::TarihOku(g.aldigiTarih);
    QVector<ZimmetKalanSatiri> kalanlar;
    db::Transaction okuma(v, db::Transaction::Read);
    for (const QString& ogrenci : g.ogrenciler) {
        const qint64 no = core::SayiOku(ogrenci);
        for (db::Recordset rs = v.query(QStringLiteral("SELECT rowid AS Z_Satir_No, * FROM OgrenciZimmet WHERE "
                                                       "Z_Ogr_Konaklik_No=? AND Z_Ogr_Aldigi_Tarih=?"),
                                        {no, tarih});
             !rs.eof(); rs.moveNext()) {
            const QString ad = core::Metin(rs.fields("Z_Malzeme_Adi").value());
            if (anahtarlar.contains(adAnahtari(ad))) continue;
            kalanlar.append({QStringLiteral("%1: %2").arg(no).arg(ad), rs.fields("Z_Satir_No").asInt(),
                             satirDegerleri(rs)});
        }
    }
    okuma.commit();
    return kalanlar;
}

ZimmetKayitSonucu ZimmetKaydet(db::Database& v, const ZimmetGirisi& g, const QVector<ZimmetKalanSatiri>& silinecekler,
                               const core::DegisiklikSorucu& sor)
{
    ZimmetKayitSonucu sonuc;
    const QVector<BirlesikMalzeme> malzemeler = birlestir(g.malzemeler);
    const QDate aldigi = core::TarihOku(g.aldigiTarih);
    const db::Value teslim = tarihYazildi(g.teslimTarihi) ? db::Value(core::TarihOku(g.teslimTarihi)) : db::Value();
    const qint64 veren = core::SayiOku(g.teslimEdenNo.trimmed());
    const QString aciklama = QStringLiteral(" ") + g.aciklama;
    QSet<QString> isaretliAdlar;
    for (const BirlesikMalzeme& m : malzemeler) isaretliAdlar.insert(adAnahtari(m.adi));
    // The unticked rows the clerk agreed to remove, by student, as they were
    // read for his question.
    QHash<qint64, QVector<const ZimmetKalanSatiri*>> kaldirilacak;
    for (const ZimmetKalanSatiri& s : silinecekler) {
        if (s.satirNo == 0 || s.kayitli.isEmpty()) continue;   // not a row as read
        if (isaretliAdlar.contains(adAnahtari(s.kayitli.value(QStringLiteral("z_malzeme_adi")).asString()))) continue;
        kaldirilacak[s.kayitli.value(QStringLiteral("z_ogr_konaklik_no")).asInt()] << &s;
    }
    // The screen never shows a stored hand-over: every ticked item is a row
    // it makes. A row of the same student, date and name stored already (by
    // another copy, or by an earlier save) is never written over unasked:
    // each value the save would change is asked about ("Hayır" keeps it); a
    // blank one is filled. A quantity or return date left empty keeps what
    // is stored. Of the rows the clerk agreed to remove, exactly those go,
    // each by its number in the file and only while it holds every value his
    // question was read with: one another copy changed since is asked about
    // ("Hayır" keeps it), one it stored since (a name the question did not
    // show, or the same name made again) is not among them: the file never
    // gives a row's number to another row, so a question names the row it
    // is about.
    const core::Politika politika{core::Politika::Gitmisse::Atla, core::Politika::Eklenmisse::BosuDoldurSor};
    for (const QString& ogrenci : g.ogrenciler) {
        const qint64 no = core::SayiOku(ogrenci.trimmed());
        core::YuklenenDegerler hafiza(QStringLiteral("OgrenciZimmet"),
                                      {QStringLiteral("Z_Ogr_Konaklik_No"), QStringLiteral("Z_Ogr_Aldigi_Tarih"),
                                       QStringLiteral("Z_Malzeme_Adi")});
        core::YuklenenDegerler okunanlar(QStringLiteral("OgrenciZimmet"), {QStringLiteral("rowid")});
        core::KayitPlani plan;
        core::KayitSonucu r;
        try {
            // The names this hand-over holds, as stored (a row is found by
            // its stored spelling, blanks and letter case included).
            QHash<QString, QString> kayitliAdlar;
            {
                db::Transaction okuma(v, db::Transaction::Read);
                for (db::Recordset rs = v.query(QStringLiteral("SELECT Z_Malzeme_Adi FROM OgrenciZimmet WHERE "
                                                               "Z_Ogr_Konaklik_No=? AND Z_Ogr_Aldigi_Tarih=?"),
                                                {no, aldigi});
                     !rs.eof(); rs.moveNext()) {
                    const db::Value kayitli = rs.fields(QStringLiteral("Z_Malzeme_Adi")).value();
                    const QString anahtar = adAnahtari(core::Metin(kayitli));
                    // A name stored twice is one row to the save: the first.
                    if (!kayitliAdlar.contains(anahtar)) kayitliAdlar.insert(anahtar, kayitli.asString());
                }
                okuma.commit();
            }
            const auto malzemeAdi = [&](const QString& ad) {
                return QStringLiteral("%1 numaralı öğrencinin \"%2\" malzemesi").arg(no).arg(ad);
            };
            core::ListePlani liste(plan, hafiza, politika);
            for (const BirlesikMalzeme& m : malzemeler) {
                const QString ad = malzemeAdi(m.adi);
                QList<core::YazilacakAlan> alanlar;
                if (!m.miktar.isEmpty())
                    alanlar.append({QStringLiteral("Z_Malzeme_Miktari"), core::SayiOku(m.miktar), ad + QStringLiteral(": miktar")});
                if (!teslim.isNull())
                    alanlar.append({QStringLiteral("Z_Ogr_Teslim_Tarih"), teslim, ad + QStringLiteral(": teslim tarihi")});
                alanlar.append({QStringLiteral("Z_Teslim_Eden_No"), veren, ad + QStringLiteral(": teslim eden")});
                alanlar.append({QStringLiteral("Z_Aciklama"), aciklama, ad + QStringLiteral(": açıklama")});
                liste.ekle({no, aldigi, kayitliAdlar.value(adAnahtari(m.adi), m.adi)}, alanlar, ad);
            }
            core::ListePlani kaldirma(plan, okunanlar, politika);
            for (const ZimmetKalanSatiri* s : kaldirilacak.value(no)) {
                okunanlar.kucukAdlarlaHatirla({s->satirNo}, s->kayitli, s->satirNo);
                const QString ad = malzemeAdi(core::Metin(s->kayitli.value(QStringLiteral("z_malzeme_adi"))));
                kaldirma.sil({s->satirNo}, ad, silmeAlanlari(ad));
            }
            r = plan.kaydet(v, sor);
        } catch (const std::exception& e) {
            const auto* dbHata = dynamic_cast<const db::Error*>(&e);
            sonuc.hata = dbHata && core::MesgulMu(*dbHata) ? core::MesgulMesaji(v) : durdu(no);
            if (!sonuc.yazilanlar.isEmpty())
                sonuc.hata += QStringLiteral(" Ondan önceki %1 öğrenci kaydedildi.").arg(sonuc.yazilanlar.size());
            return sonuc;
        }
        if (!r.kaydedildi()) {
            // Nothing of this student's was written (his rows kept changing
            // while the save compared them): the run stops here, saying why.
            sonuc.hata = durdu(no) + u'\n' + r.mesaj(plan);
            if (!sonuc.yazilanlar.isEmpty())
                sonuc.hata += QStringLiteral("\nOndan önceki %1 öğrenci kaydedildi.").arg(sonuc.yazilanlar.size());
            return sonuc;
        }
        sonuc.yazilanlar << ogrenci.trimmed();
    }
    sonuc.tamam = true;
    return sonuc;
}

QVector<ZimmetListeSatiri> MalzemeSatirlariniOku(db::Database& v, const QStringList& adlar)
{
    QVector<ZimmetListeSatiri> sonuc;
    db::Transaction okuma(v, db::Transaction::Read);
    for (const QString& ad : adlar)
        for (db::Recordset rs = v.query(QStringLiteral("SELECT rowid AS Z_Satir_No, * FROM OgrenciZimmet WHERE "
                                                       "Z_Malzeme_Adi=?"),
                                        {ad.trimmed()});
             !rs.eof(); rs.moveNext())
            sonuc.append(satirOku(rs));
    okuma.commit();
    return sonuc;
}

QVector<ZimmetListeSatiri> OgrenciZimmetleriniOku(db::Database& v, qint64 konaklikNo)
{
    QVector<ZimmetListeSatiri> sonuc;
    if (konaklikNo == 0) return sonuc;
    db::Transaction okuma(v, db::Transaction::Read);
    for (db::Recordset rs = v.query(
             QStringLiteral("SELECT Z.rowid AS Z_Satir_No, Z.*, O.G_Sicil_No, O.G_Adi, O.G_Soyadi FROM (OgrenciZimmet AS Z INNER JOIN "
                            "OgrenciGenel AS G ON Z.Z_Ogr_Konaklik_No=G.Ogr_Konaklik_No) LEFT JOIN Gorevli AS O ON "
                            "O.G_Sicil_No=Z.Z_Teslim_Eden_No WHERE Z.Z_Ogr_Konaklik_No=?"),
             {konaklikNo});
         !rs.eof(); rs.moveNext()) {
        ZimmetListeSatiri s = satirOku(rs);
        if (!rs.fields("G_Sicil_No").isNull())
            s.teslimEden = rs.fields("G_Adi").asString() + u' ' + rs.fields("G_Soyadi").asString();
        sonuc.append(s);
    }
    return sonuc;
}

ZimmetSilmeSonucu OgrenciZimmetleriniSil(db::Database& v, qint64 konaklikNo, const QVector<ZimmetListeSatiri>& satirlar,
                                         const core::DegisiklikSorucu& sor)
{
    QVector<ZimmetListeSatiri> ogrencininki;
    for (const ZimmetListeSatiri& s : satirlar)
        if (s.kayitli.value(QStringLiteral("z_ogr_konaklik_no")).asInt() == konaklikNo) ogrencininki << s;
    return ZimmetSatirlariniSil(v, ogrencininki, sor);
}

ZimmetSilmeSonucu ZimmetSatirlariniSil(db::Database& v, const QVector<ZimmetListeSatiri>& satirlar,
                                       const core::DegisiklikSorucu& sor)
{
    ZimmetSilmeSonucu sonuc;
    // Each line by its row's number in the file, and deleted only while that
    // row still holds every value read: a row another copy changed is asked
    // about, one it stored since (under any number) is not among them.
    core::YuklenenDegerler hafiza(QStringLiteral("OgrenciZimmet"), {QStringLiteral("rowid")});
    core::KayitPlani plan;
    core::ListePlani liste(plan, hafiza, core::Politika::Durdur());
    for (const ZimmetListeSatiri& s : satirlar) {
        if (s.satirNo == 0 || s.kayitli.isEmpty()) continue;   // not a row as read
        hafiza.kucukAdlarlaHatirla({s.satirNo}, s.kayitli, s.satirNo);
        const QString ad = QStringLiteral("%1 numaralı öğrencinin \"%2\" malzemesi%3")
                               .arg(s.kayitli.value(QStringLiteral("z_ogr_konaklik_no")).asInt())
                               .arg(s.malzemeAdi.trimmed())
                               .arg(s.aldigiTarih.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(s.aldigiTarih));
        liste.sil({s.satirNo}, ad, silmeAlanlari(ad));
    }
    const core::KayitSonucu s = plan.kaydet(v, sor);
    if (!s.kaydedildi()) {
        sonuc.hata = s.mesaj(plan);
        return sonuc;
    }
    sonuc.kalan = s.hayirIleKalan;
    // What went: the lines whose rows are stored no more.
    db::Transaction okuma(v, db::Transaction::Read);
    for (int i = 0; i < plan.boyut(); ++i)
        if (v.query(hafiza.satirSorgusu(), plan.kayit(i).anahtar).eof()) ++sonuc.silinen;
    okuma.commit();
    return sonuc;
}

}  // namespace students
