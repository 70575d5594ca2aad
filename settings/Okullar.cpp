#include "settings/Okullar.h"

#include "core/YuklenenAnahtarlar.h"
#include "core/YuklenenDegerler.h"
#include "platform/db/Database.h"

#include <QHash>
#include <QSet>

namespace settings {

OkulKontrolSonucu OkulBilgisiKontrol(const QString& no, const QString& tur, const QString& adi,
                                     const QString& il, const QString& ilce)
{
    if (no.isEmpty() || no == u"0")
        return {QStringLiteral("Okul Nosu Giriniz."), OkulKutusu::No};
    if (tur.isEmpty())
        return {QStringLiteral("Okul Tür Giriniz."), OkulKutusu::Tur};
    if (adi.isEmpty())
        return {QStringLiteral("Okul Adı Giriniz."), OkulKutusu::Adi};
    if (il.isEmpty())
        return {QStringLiteral("Okul İl Giriniz."), OkulKutusu::Il};
    if (ilce.isEmpty())
        return {QStringLiteral("Okul İlçe Giriniz."), OkulKutusu::Ilce};
    return {};
}

namespace {

Okul OkulOku(const db::Recordset& rs)
{
    Okul o;
    o.Okul_No = rs[u"Okul_No"].asInt();
    o.Okul_Adi = rs[u"Okul_Adi"].asString().trimmed();
    o.Okul_Turu = rs[u"Okul_Turu"].asString().trimmed();
    o.Okul_Il = rs[u"Okul_Il"].asString().trimmed();
    o.Okul_Ilce = rs[u"Okul_Ilce"].asString().trimmed();
    o.E_Posta = rs[u"E_Posta"].asString().trimmed();
    o.Telefon = rs[u"Telefon"].asString().trimmed();
    return o;
}

}  // namespace

QList<Okul> OkulDeposu::okullar()
{
    QList<Okul> liste;
    db::Recordset rs = db_.query(QStringLiteral("SELECT * FROM Okul ORDER BY Okul_No"));
    for (; !rs.eof(); rs.moveNext())
        liste.append(OkulOku(rs));
    return liste;
}

std::optional<Okul> OkulDeposu::okul(qint64 no, core::YuklenenDegerler* yuklenen)
{
    db::Recordset rs = db_.query(QStringLiteral("SELECT * FROM Okul WHERE Okul_No = ?"), {no});
    if (rs.eof()) {
        if (yuklenen)
            yuklenen->unut({no});
        return std::nullopt;
    }
    if (yuklenen)
        yuklenen->hatirla({no}, rs);
    return OkulOku(rs);
}

core::YuklenenDegerler OkulDeposu::yuklenenOkullar()
{
    return core::YuklenenDegerler(QStringLiteral("Okul"), {QStringLiteral("Okul_No")});
}

QStringList OkulDeposu::okulTurleri()
{
    QStringList liste;
    db::Recordset rs = db_.query(QStringLiteral("SELECT Okul_Turu FROM Okul GROUP BY Okul_Turu"));
    for (; !rs.eof(); rs.moveNext())
        liste.append(rs.fields(0).asString().trimmed());
    return liste;
}

OkulKayitSonucu OkulDeposu::kaydet(const Okul& o, bool yeniKayit, core::YuklenenDegerler* yuklenen,
                                   const core::DegisiklikSorucu& sor)
{
    if (yeniKayit && db_.scalar(QStringLiteral("SELECT Count(*) FROM Okul WHERE Okul_No = ?"), {o.Okul_No}).asInt() > 0)
        return OkulKayitSonucu::NumaraKayitli;
    // Stored as typed, without trimming. An edit writes what the user
    // changed, asking first about a value another copy stored since the load.
    QList<core::YazilacakAlan> alanlar{{QStringLiteral("Okul_Turu"), o.Okul_Turu, QStringLiteral("Okul Türü")},
                                       {QStringLiteral("Okul_Adi"), o.Okul_Adi, QStringLiteral("Okul Adı")},
                                       {QStringLiteral("Okul_Il"), o.Okul_Il, QStringLiteral("İli")},
                                       {QStringLiteral("Okul_Ilce"), o.Okul_Ilce, QStringLiteral("İlçesi")},
                                       {QStringLiteral("E_Posta"), o.E_Posta, QStringLiteral("E-Posta")},
                                       {QStringLiteral("Telefon"), o.Telefon, QStringLiteral("Telefon")}};
    core::YuklenenDegerler yerel = yuklenenOkullar();
    core::KayitPlani plan;
    plan.ekle({yuklenen ? yuklenen : &yerel, {o.Okul_No}, alanlar,
               yeniKayit ? core::PlanKaydi::Ekle : core::PlanKaydi::Duzenle, {},
               QStringLiteral("%1 numaralı okul").arg(o.Okul_No)});
    switch (plan.kaydet(db_, sor).tur) {
    case core::KayitSonucu::Gitmis: return OkulKayitSonucu::Gitmis;
    case core::KayitSonucu::Eklenmis: return OkulKayitSonucu::NumaraKayitli;
    case core::KayitSonucu::TekrarDegisti: return OkulKayitSonucu::TekrarDegisti;
    case core::KayitSonucu::Kaydedildi:
    case core::KayitSonucu::Degismedi: break;
    }
    return yeniKayit ? OkulKayitSonucu::Eklendi : OkulKayitSonucu::Guncellendi;
}

OkulDeposu::Kullanim OkulDeposu::kullanim(qint64 no)
{
    Kullanim k;
    k.ogrenci = db_.scalar(QStringLiteral("SELECT Count(*) FROM OgrenciKonaklik WHERE A_Ogr_Okul_No = ?"), {no}).asInt();
    if (db_.tableExists(u"BOLUMLER"))
        k.bolum = db_.scalar(QStringLiteral("SELECT Count(*) FROM BOLUMLER WHERE LNGOKULNO = ?"), {no}).asInt();
    return k;
}

bool OkulDeposu::sil(qint64 no)
{
    db::Transaction tx(db_);
    const qint64 n = db_.execute(QStringLiteral("DELETE FROM Okul WHERE Okul_No = ?"), {no}, db::FailOnError);
    tx.commit();
    return n > 0;
}

QList<qint64> BolumNumaralari(const QList<BolumSatiri>& satirlar, const QSet<qint64>& dolu)
{
    QList<qint64> numaralar;
    qint64 no = 0;
    for (qsizetype i = 0; i < satirlar.size(); ++i) {
        do
            ++no;
        while (dolu.contains(no));
        numaralar.append(no);
    }
    return numaralar;
}

QList<std::pair<qint64, qint64>> BolumNumaraEslemesi(const QList<BolumSatiri>& satirlar, const QSet<qint64>& dolu)
{
    const QList<qint64> numaralar = BolumNumaralari(satirlar, dolu);
    QList<std::pair<qint64, qint64>> eslesme;
    for (qsizetype i = 0; i < satirlar.size(); ++i) {
        const qint64 h = satirlar[i].eskiNo;
        if (h != -1 && h != numaralar[i])
            eslesme.append({h, numaralar[i]});
    }
    return eslesme;
}

QList<OkulOzeti> BolumDeposu::okullar()
{
    QList<OkulOzeti> liste;
    db::Recordset rs = db_.query(QStringLiteral("SELECT Okul_No, Okul_Adi FROM Okul ORDER BY Okul_No"));
    for (; !rs.eof(); rs.moveNext())
        liste.append({rs.fields(0).asInt(), rs.fields(1).asString().trimmed()});
    return liste;
}

QList<BolumSatiri> BolumDeposu::bolumler(qint64 okulNo)
{
    QList<BolumSatiri> liste;
    db::Recordset rs = db_.query(
        QStringLiteral("SELECT LNGBOLUMSIRA, TXTBOLUMACIKLAMA FROM BOLUMLER WHERE LNGOKULNO = ? ORDER BY LNGBOLUMSIRA"),
        {okulNo});
    for (; !rs.eof(); rs.moveNext())
        liste.append({rs.fields(1).asString().trimmed(), rs.fields(0).asInt()});
    return liste;
}

qint64 BolumDeposu::ogrenciSayisi(qint64 okulNo, qint64 bolumNo)
{
    return db_
        .scalar(QStringLiteral("SELECT Count(*) FROM OgrenciGenel INNER JOIN OgrenciKonaklik "
                               "ON OgrenciKonaklik.A_Ogr_Konaklik_No = OgrenciGenel.Ogr_Konaklik_No "
                               "WHERE OgrenciKonaklik.A_Ogr_Okul_No = ? AND OgrenciGenel.Ogr_BolumNo = ?"),
                {okulNo, bolumNo})
        .asInt();
}

QString BolumDeposu::kaydet(qint64 okulNo, QList<BolumSatiri>& satirlar)
{
    db::Transaction tx(db_);
    // A department that disappears while students carry its number would
    // leave them pointing at nothing.
    for (const BolumSatiri& s : satirlar)
        if (s.eskiNo != -1 && s.ad.trimmed().isEmpty() && ogrenciSayisi(okulNo, s.eskiNo) > 0)
            return QStringLiteral("%1 numaralı bölümde kayıtlı öğrenciler var. Bölümün adı boş bırakılamaz.")
                .arg(s.eskiNo);

    // The rows the list was read from; a department stored meanwhile by
    // another program keeps its row and its number, and the list's rows are
    // numbered around it.
    core::YuklenenAnahtarlar okunan(QStringLiteral("BOLUMLER"), {QStringLiteral("LNGOKULNO"), QStringLiteral("LNGBOLUMSIRA")});
    for (const BolumSatiri& s : satirlar)
        if (s.eskiNo != -1)
            okunan.ekle({okulNo, s.eskiNo});
    QSet<qint64> dolu;
    {
        db::Recordset rs = db_.query(QStringLiteral("SELECT LNGBOLUMSIRA FROM BOLUMLER WHERE LNGOKULNO = ?"), {okulNo});
        for (; !rs.eof(); rs.moveNext())
            if (!okunan.iceriyor({okulNo, rs.fields(0).asInt()}))
                dolu.insert(rs.fields(0).asInt());
    }
    const QList<qint64> numaralar = BolumNumaralari(satirlar, dolu);
    QList<core::KayitSatiri> gosterilen;
    QList<BolumSatiri> yeni;
    for (qsizetype i = 0; i < satirlar.size(); ++i) {
        const QString ad = satirlar[i].ad.trimmed();
        if (ad.isEmpty())
            continue;
        gosterilen.append({{okulNo, numaralar[i]}, {ad}});
        yeni.append({ad, numaralar[i]});
    }
    okunan.kaydet(db_, {QStringLiteral("TXTBOLUMACIKLAMA")}, gosterilen);

    // One mapping: every affected student is read first with his number
    // before the save, then given his final number.
    const auto eslesme = BolumNumaraEslemesi(satirlar, dolu);
    if (!eslesme.isEmpty()) {
        QHash<qint64, qint64> harita;
        QList<db::Value> eskiler;
        for (const auto& [h, yeniNo] : eslesme) {
            harita.insert(h, yeniNo);
            eskiler.append(h);
        }
        QList<std::pair<qint64, qint64>> ogrenciler;  // boarding number, old department
        {
            db::Recordset rs = db_.query(
                QStringLiteral("SELECT OgrenciGenel.Ogr_Konaklik_No, OgrenciGenel.Ogr_BolumNo FROM OgrenciGenel "
                               "INNER JOIN OgrenciKonaklik ON OgrenciKonaklik.A_Ogr_Konaklik_No = OgrenciGenel.Ogr_Konaklik_No "
                               "WHERE OgrenciKonaklik.A_Ogr_Okul_No = ? AND OgrenciGenel.Ogr_BolumNo IN (?)"),
                {okulNo, db::Value(eskiler)});
            for (; !rs.eof(); rs.moveNext())
                ogrenciler.append({rs.fields(0).asInt(), rs.fields(1).asInt()});
        }
        for (const auto& [no, eski] : ogrenciler)
            db_.execute(QStringLiteral("UPDATE OgrenciGenel SET Ogr_BolumNo = ? WHERE Ogr_Konaklik_No = ?"),
                        {harita.value(eski), no}, db::FailOnError);
    }
    tx.commit();

    // The rows now carry the numbers the save stored.
    satirlar = yeni;
    return {};
}

}  // namespace settings
