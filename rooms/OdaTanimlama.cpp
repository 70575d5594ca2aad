#include "rooms/OdaTanimlama.h"

#include "platform/db/Recordset.h"
#include "platform/text/TurkishText.h"

#include <QSet>

#include <algorithm>
#include <array>

namespace rooms {

namespace {

bool listede(const QStringList& liste, const QString& metin)
{
    for (const QString& s : liste)
        if (text::turkishEquals(s.trimmed(), metin.trimmed())) return true;
    return false;
}

// The rooms as a screen lists them: each with its identity first, which
// the loaded values take (a room deleted and made again under its key is
// another room).
QString OdaSecimi()
{
    return QStringLiteral("SELECT %1, * FROM Oda").arg(core::YuklenenDegerler::KimlikSutunu(QStringLiteral("Oda")));
}

QString tekSatir(QString s)
{
    s.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    return s;
}

// A row whose key is not complete yet: nothing to save, nothing to tell.
core::KayitBildirimi Eksik()
{
    return core::KayitBildirimi::Kaydedilmedi({});
}

// A key the table holds already (found by the store's own read, or by the
// key's index): nothing written.
core::KayitBildirimi KayitliAnahtar(const QString& ad)
{
    return core::KayitBildirimi::Kaydedilmedi(core::EklenmisKayitMesaji(ad), sys::vbExclamation, {},
                                              core::KayitTuru::Eklenmis);
}

QString OdaAdi(const QString& oda)
{
    return QStringLiteral("%1 nolu oda").arg(oda.trimmed());
}

}  // namespace

QStringList OdaTanimlama::Binalar()
{
    QStringList out;
    db::Recordset rs = v_.query(QStringLiteral("SELECT ODA_Bina_No FROM Oda GROUP BY ODA_Bina_No"));
    for (; !rs.eof(); rs.moveNext()) out << core::Metin(rs.fields(0).value());
    return out;
}

QStringList OdaTanimlama::Katlar(const QString& bina)
{
    QStringList out;
    db::Recordset rs =
        v_.query(QStringLiteral("SELECT ODA_Kat_No FROM Oda WHERE ODA_Bina_No=? ORDER BY ODA_Kat_No"), {bina});
    for (; !rs.eof(); rs.moveNext()) {
        const QString kat = core::Metin(rs.fields(0).value());
        if (kat.isEmpty() || kat == QLatin1String("0") || listede(out, kat)) continue;
        out << kat;
    }
    return out;
}

OdaSatiri OdaTanimlama::satirOku(const db::Recordset& rs, const QString& bina)
{
    OdaSatiri s;
    s.odaNo = core::Metin(rs["ODA_Oda_No"].value());
    s.kat = core::Metin(rs["ODA_Kat_No"].value());
    s.yatak = rs["ODA_Yatak_Sayisi"].asInt();
    s.dolap = rs["ODA_DolapSayisi"].asInt();
    s.m2 = rs["ODA_M2"].asDouble();
    s.turKodu = rs["ODA_Turu"].asString();
    s.aciklama = core::Metin(rs["ODA_Aciklama"].value());
    s.siralama = SiralamaAnahtari(s.odaNo);
    s.doluYatak = DoluYerSayisi(v_, bina, s.kat, s.odaNo, false);
    s.doluDolap = DoluYerSayisi(v_, bina, s.kat, s.odaNo, true);
    const db::Params anahtar{bina.trimmed(), s.kat, s.odaNo};
    // With its identity, read by the listing's own query: a room deleted and
    // made again under its key is not this one, and a room another copy
    // renames keeps it, so a save can tell a renamed room from a deleted one.
    yuklenen_.hatirla(anahtar, rs);
    listelenen_.append(anahtar);
    return s;
}

std::vector<OdaSatiri> OdaTanimlama::Odalar(const QString& bina, const QString& kat)
{
    std::vector<OdaSatiri> out;
    db::Transaction okuma(v_, db::Transaction::Read);
    db::Recordset rs = kat.isEmpty()
                           ? v_.query(OdaSecimi() + QStringLiteral(" WHERE ODA_Bina_No=? ORDER BY ODA_Kat_No"), {bina})
                           : v_.query(OdaSecimi() + QStringLiteral(" WHERE ODA_Bina_No=? AND ODA_Kat_No=? "
                                                                   "ORDER BY ODA_Kat_No"),
                                      {bina, kat});
    yuklenen_.temizle();
    listelenen_.clear();
    QStringList gorulen;
    for (; !rs.eof(); rs.moveNext()) {
        const QString odaNo = core::Metin(rs["ODA_Oda_No"].value());
        if (odaNo.isEmpty() || odaNo == QLatin1String("0") || listede(gorulen, odaNo)) continue;
        gorulen << odaNo;
        out.push_back(satirOku(rs, bina));
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const OdaSatiri& a, const OdaSatiri& b) { return a.siralama < b.siralama; });
    return out;
}

std::optional<OdaSatiri> OdaTanimlama::Oda(const QString& bina, const QString& kat, const QString& oda)
{
    db::Transaction okuma(v_, db::Transaction::Read);
    db::Recordset rs = v_.query(OdaSecimi() + QStringLiteral(" WHERE ODA_Bina_No=? AND ODA_Kat_No=? AND ODA_Oda_No=?"),
                                {bina.trimmed(), kat.trimmed(), oda.trimmed()});
    if (rs.eof()) {
        yuklenen_.unut({bina.trimmed(), kat.trimmed(), oda.trimmed()});
        return std::nullopt;
    }
    return satirOku(rs, bina);
}

bool OdaTanimlama::odaVar(const QString& bina, const QString& kat, const QString& oda)
{
    return v_.scalar(QStringLiteral("SELECT COUNT(*) FROM Oda WHERE ODA_Bina_No=? AND ODA_Kat_No=? AND ODA_Oda_No=?"),
                     {bina, kat, oda})
               .asInt() > 0;
}

core::KayitBildirimi OdaTanimlama::kaydet(const QString& b, const QString& k, const QString& o, const QString& ko,
                                          const OdaDegerleri& d, const Gosterim& turGosterimi,
                                          const Gosterim& aciklamaGosterimi, const core::DegisiklikSorucu& sor)
{
    const bool yeni = ko.isEmpty();
    const db::Params anahtar{b, k, yeni ? o : ko};
    // A new key, or a rename onto a key, that the table holds is refused
    // before anything is asked; one stored in between is refused by the plan
    // (or by the key's index).
    if ((yeni || !text::turkishEquals(ko, o)) && odaVar(b, k, o))
        return KayitliAnahtar(OdaAdi(o));
    QList<core::YazilacakAlan> alanlar{{QStringLiteral("ODA_Yatak_Sayisi"), d.yatak, QStringLiteral("Yatak Sayısı")},
                                       {QStringLiteral("ODA_DolapSayisi"), d.dolap, QStringLiteral("Dolap Sayısı")},
                                       {QStringLiteral("ODA_M2"), d.m2, QStringLiteral("Odanın M2")},
                                       {QStringLiteral("ODA_Turu"), d.turKodu, QStringLiteral("Türü")},
                                       {QStringLiteral("ODA_Aciklama"), d.aciklama, QStringLiteral("Açıklama")}};
    if (!yeni && ko != o)
        alanlar.prepend({QStringLiteral("ODA_Oda_No"), o, QStringLiteral("Oda No")});
    // A value the user left as the screen shows the loaded one keeps its
    // stored form (a Null count shown as 0, a lower-case kind code, an area
    // with more decimals than the cell shows): it is not the user's change.
    if (const QHash<QString, db::Value>* y = yeni ? nullptr : yuklenen_.degerler(anahtar)) {
        const auto ayniSayi = [](const db::Value& a, const db::Value& e) { return a.asInt() == e.asInt(); };
        const auto ayniAlan = [](const db::Value& a, const db::Value& e) {
            return qRound64(a.asDouble() * 100) == qRound64(e.asDouble() * 100);
        };
        const QHash<QString, Gosterim> gosterim{{QStringLiteral("oda_yatak_sayisi"), ayniSayi},
                                                {QStringLiteral("oda_dolapsayisi"), ayniSayi},
                                                {QStringLiteral("oda_m2"), ayniAlan},
                                                {QStringLiteral("oda_turu"), turGosterimi},
                                                {QStringLiteral("oda_aciklama"), aciklamaGosterimi}};
        for (core::YazilacakAlan& a : alanlar) {
            const QString sutun = a.sutun.toLower();
            const auto yuklu = y->constFind(sutun);
            const auto g = gosterim.constFind(sutun);
            if (yuklu != y->constEnd() && g != gosterim.constEnd() && (*g)(*yuklu, a.deger))
                a.deger = *yuklu;
        }
    }
    core::KayitPlani plan;
    plan.ekle({&yuklenen_, anahtar, alanlar, yeni ? core::PlanKaydi::Ekle : core::PlanKaydi::Duzenle,
               [](const QString& sutun, const db::Value& v) {
                   return sutun.compare(u"ODA_Turu", Qt::CaseInsensitive) == 0 ? TurMetni(v.asString())
                                                                               : v.asString().trimmed();
               },
               OdaAdi(yeni ? o : ko)});
    core::KayitSonucu s;
    try {
        s = plan.kaydet(v_, sor);
    } catch (const db::Error& e) {
        if (e.number() == db::err::DuplicateKey)
            return KayitliAnahtar(OdaAdi(o));
        throw;
    }
    core::KayitBildirimi bildirim = s.bildirim(plan);
    // Renamed elsewhere rather than deleted: said so. A key stored
    // meanwhile is named as the key the row would take.
    if (bildirim.tur == core::KayitTuru::Gitmis)
        bildirim.metin = GitmisMesaji(Seviye::Oda, b, k, ko);
    else if (bildirim.tur == core::KayitTuru::Eklenmis)
        return KayitliAnahtar(OdaAdi(o));
    if (bildirim.kaydedildi && !yeni && ko != o) {
        // Renamed: what is stored under the new key is what the row loaded.
        yuklenen_.unut(anahtar);
        Oda(b, k, o);
    }
    return bildirim;
}

core::KayitBildirimi OdaTanimlama::OdaKaydet(const QString& bina, const QString& kat, const QString& oda,
                                             const QString& kayitliOda, const OdaDegerleri* degerler,
                                             const core::DegisiklikSorucu& sor)
{
    const QString b = bina.trimmed(), k = kat.trimmed(), o = oda.trimmed(), ko = kayitliOda.trimmed();
    if (b.isEmpty() || k.isEmpty() || o.isEmpty()) return Eksik();
    const OdaDegerleri d = degerler ? *degerler : OdaDegerleri{};
    return kaydet(b, k, o, ko, d,
                  [](const db::Value& a, const db::Value& e) { return TurMetni(a.asString()) == TurMetni(e.asString()); },
                  [](const db::Value& a, const db::Value& e) { return core::Metin(a) == e.asString().trimmed(); },
                  sor);
}

core::KayitBildirimi OdaTanimlama::YerTutucuKaydet(const QString& bina, const QString& kat)
{
    const QString k = kat.trimmed().isEmpty() ? QStringLiteral("1") : kat.trimmed();
    const core::KayitBildirimi b = OdaKaydet(bina, k, QStringLiteral("1"), QString(), nullptr);
    // The clerk typed a building or a floor: it is named, not its room "1".
    if (b.tur == core::KayitTuru::Eklenmis)
        return KayitliAnahtar(kat.trimmed().isEmpty() ? QStringLiteral("%1 nolu bina").arg(bina.trimmed())
                                                      : QStringLiteral("%1 nolu kat").arg(k));
    return b;
}

core::KayitBildirimi OdaTanimlama::YenidenAdlandir(Seviye seviye, const QString& bina, const QString& kat,
                                                   const QString& oda, const QString& yeni)
{
    const QString y = yeni.trimmed();
    if (y.isEmpty()) return Eksik();
    const int sira = int(seviye);
    static const std::array<QString, 3> odaSutunlari{QStringLiteral("ODA_Bina_No"), QStringLiteral("ODA_Kat_No"),
                                                     QStringLiteral("ODA_Oda_No")};
    static const std::array<QString, 3> ogrenciSutunlari{
        QStringLiteral("A_Ogr_Bina_No"), QStringLiteral("A_Ogr_Kat_No"), QStringLiteral("A_Ogr_Oda_No")};
    static const std::array<QString, 3> etiketler{QStringLiteral("Bina No"), QStringLiteral("Kat No"),
                                                  QStringLiteral("Oda No")};
    // The place, by its key texts (building; building, floor; or all three).
    const std::array<QString, 3> adlar{bina.trimmed(), kat.trimmed(), oda.trimmed()};
    db::Params yer;
    QStringList kosullar, ogrenciKosullari;
    for (int i = 0; i <= sira; ++i) {
        yer.push_back(adlar.at(size_t(i)));
        kosullar << odaSutunlari.at(size_t(i)) + QStringLiteral("=?");
        ogrenciKosullari << ogrenciSutunlari.at(size_t(i)) + QStringLiteral("=?");
    }
    const QString kosul = kosullar.join(QStringLiteral(" AND "));
    db::Params yeniYer = yer;
    yeniYer.back() = y;
    const QString yeniAd = seviye == Seviye::Bina ? QStringLiteral("%1 nolu bina").arg(y)
                           : seviye == Seviye::Kat ? QStringLiteral("%1 nolu kat").arg(y)
                                                   : OdaAdi(y);

    // The rooms of the place as stored now, each with its identity. A room
    // the screen listed is renamed only while it is the room listed: one
    // deleted, or deleted and made again under its key, stops the rename.
    QList<db::Params> anahtarlar;
    QSet<qint64> kimlikler;
    {
        db::Transaction okuma(v_, db::Transaction::Read);
        db::Recordset rs = v_.query(QStringLiteral("SELECT %1, ODA_Bina_No, ODA_Kat_No, ODA_Oda_No FROM Oda WHERE %2")
                                        .arg(core::YuklenenDegerler::KimlikSutunu(QStringLiteral("Oda")), kosul),
                                    yer);
        for (; !rs.eof(); rs.moveNext()) {
            kimlikler.insert(rs.fields(0).asInt());
            anahtarlar.append({core::Metin(rs.fields(1).value()), core::Metin(rs.fields(2).value()),
                               core::Metin(rs.fields(3).value())});
        }
        okuma.commit();
    }
    QSet<QString> okunan;
    for (const db::Params& a : anahtarlar) okunan.insert(core::YuklenenDegerler::imza(a));
    for (const db::Params& a : listelenen_) {
        bool yerde = true;
        for (int i = 0; i <= sira; ++i) yerde = yerde && text::turkishEquals(a.at(size_t(i)).asString(), yer.at(size_t(i)).asString());
        if (yerde && yuklenen_.iceriyor(a) && !okunan.contains(core::YuklenenDegerler::imza(a))) {
            okunan.insert(core::YuklenenDegerler::imza(a));
            anahtarlar.append(a);
        }
    }
    // A place another copy deleted meanwhile is not made again under the
    // new name.
    if (anahtarlar.isEmpty())
        return core::KayitBildirimi::Kaydedilmedi(GitmisMesaji(seviye, bina, kat, oda), sys::vbExclamation, {},
                                                  core::KayitTuru::Gitmis);
    // The new name must still be free: a name another copy gave a building,
    // floor or room is not merged into (only the letter case of the place's
    // own name may change).
    QString bosKosul = odaSutunlari.at(size_t(sira)) + QStringLiteral("=?");
    for (int i = 0; i < sira; ++i) bosKosul += QStringLiteral(" AND ") + kosullar.at(i);
    bosKosul += QStringLiteral(" AND ") + odaSutunlari.at(size_t(sira)) + QStringLiteral("<>?");
    db::Params bos{y};
    bos.insert(bos.end(), yer.begin(), yer.end() - 1);
    bos.push_back(yer.back());
    if (v_.scalar(QStringLiteral("SELECT COUNT(*) FROM Oda WHERE %1").arg(bosKosul), bos).asInt() > 0)
        return KayitliAnahtar(yeniAd);

    // Each room renamed in its own row, by its identity.
    core::KayitPlani plan;
    QList<bool> listeli;
    for (const db::Params& a : anahtarlar) {
        listeli << yuklenen_.iceriyor(a);
        plan.ekle({&yuklenen_, a, {{odaSutunlari.at(size_t(sira)), y, etiketler.at(size_t(sira))}},
                   core::PlanKaydi::Duzenle, {}, OdaAdi(a.at(2).asString())});
    }
    // Inside the write, the old and the new place hold only the rooms read
    // here: a room another copy put there meanwhile would be merged into,
    // or left behind under the old name.
    const auto baskaOda = [kimlikler](const db::Recordset& rs) { return !kimlikler.contains(rs.fields(0).asInt()); };
    const QString odaKimlikleri = QStringLiteral("SELECT %1 FROM Oda WHERE %2")
                                      .arg(core::YuklenenDegerler::KimlikSutunu(QStringLiteral("Oda")), kosul);
    plan.kosulEkle({yeniAd, QStringLiteral("kaydedilmiş"), odaKimlikleri, yeniYer, baskaOda});
    plan.kosulEkle({yeniAd, QStringLiteral("kaydedilmiş"), odaKimlikleri, yer, baskaOda});
    // The students placed in the place go with it.
    plan.ekYazim([&](db::Database& v) {
        db::Params p{y};
        p.insert(p.end(), yer.begin(), yer.end());
        v.execute(QStringLiteral("UPDATE OgrenciKonaklik SET %1=? WHERE %2")
                      .arg(ogrenciSutunlari.at(size_t(sira)), ogrenciKosullari.join(QStringLiteral(" AND "))),
                  p, db::FailOnError);
    });
    core::KayitSonucu s;
    try {
        s = plan.kaydet(v_, {});
    } catch (const db::Error& e) {
        if (e.number() == db::err::DuplicateKey) return KayitliAnahtar(yeniAd);
        throw;
    }
    switch (s.tur) {
    case core::KayitSonucu::Gitmis:
        return core::KayitBildirimi::Kaydedilmedi(GitmisMesaji(seviye, bina, kat, oda), sys::vbExclamation, {},
                                                  core::KayitTuru::Gitmis);
    case core::KayitSonucu::KosulBozuk:
        return KayitliAnahtar(yeniAd);
    case core::KayitSonucu::Kaydedildi:
    case core::KayitSonucu::Degismedi:
        break;
    case core::KayitSonucu::Eklenmis:
    case core::KayitSonucu::TekrarDegisti:
    case core::KayitSonucu::Reddedildi:
        return s.bildirim(plan);
    }
    // The rooms' loaded values move to their new keys with their identity;
    // those the screen had not listed are not kept.
    for (int i = 0; i < anahtarlar.size(); ++i) {
        const db::Params& eski = anahtarlar.at(i);
        const QHash<QString, db::Value>* d = listeli.at(i) ? yuklenen_.degerler(eski) : nullptr;
        if (!d) {
            yuklenen_.unut(eski);
            continue;
        }
        QHash<QString, db::Value> tasinan = *d;
        db::Params yeniAnahtar = eski;
        yeniAnahtar[size_t(sira)] = y;
        tasinan.insert(core::KucukAd(odaSutunlari.at(size_t(sira))), y);
        const qint64 kimlik = yuklenen_.kimlik(eski);
        yuklenen_.unut(eski);
        yuklenen_.hatirla(yeniAnahtar, tasinan, kimlik);
    }
    return core::KayitBildirimi::Kaydedildi();
}

SilmeKontrolu OdaTanimlama::KullanimKontrol(Seviye seviye, const QString& bina, const QString& kat,
                                           const QString& oda)
{
    SilmeKontrolu s;
    db::Transaction okuma(v_, db::Transaction::Read);
    struct Anahtar { QString b, k, o; };
    std::vector<Anahtar> odalar;
    if (seviye == Seviye::Oda) {
        odalar.push_back({bina.trimmed(), kat.trimmed(), oda.trimmed()});
    } else {
        db::Recordset rs = seviye == Seviye::Bina
                               ? v_.query(QStringLiteral("SELECT ODA_Bina_No, ODA_Kat_No, ODA_Oda_No FROM Oda "
                                                         "WHERE ODA_Bina_No=?"),
                                          {bina.trimmed()})
                               : v_.query(QStringLiteral("SELECT ODA_Bina_No, ODA_Kat_No, ODA_Oda_No FROM Oda "
                                                         "WHERE ODA_Bina_No=? AND ODA_Kat_No=?"),
                                          {bina.trimmed(), kat.trimmed()});
        for (; !rs.eof(); rs.moveNext())
            odalar.push_back({rs.fields(0).asString(), rs.fields(1).asString(), rs.fields(2).asString()});
    }
    for (const Anahtar& a : odalar) {
        const OdaKullanimi k = OdaKullanimiOku(v_, a.b, a.k, a.o);
        if (!k.bos()) {
            s.kullanimda = true;
            s.bina = a.b.trimmed();
            s.kat = a.k.trimmed();
            s.oda = a.o.trimmed();
            s.kullanim = k;
            break;
        }
    }
    return s;
}

QList<core::PlanKosulu> OdaKullanilmiyorKosullari(db::Database& v, const QString& bina, const QString& kat,
                                                  const QString& oda)
{
    const QString ad = QStringLiteral("Bina %1, Kat %2, Oda %3").arg(bina.trimmed(), kat.trimmed(), oda.trimmed());
    const db::Params yer{bina, kat, oda};
    QList<core::PlanKosulu> kosullar{
        {ad, QStringLiteral("bir öğrenciye yatak yeri olarak verilmiş"),
         QStringLiteral("SELECT A_Ogr_Konaklik_No FROM OgrenciKonaklik "
                        "WHERE A_Ogr_Bina_No=? AND A_Ogr_Kat_No=? AND A_Ogr_Oda_No=?"),
         yer},
        {ad, QStringLiteral("bir öğrenciye etüt yeri olarak verilmiş"),
         QStringLiteral("SELECT Etud_Konaklik_No FROM EtutOgrencileri "
                        "WHERE Etud_Bina_No=? AND Etud_Kat_No=? AND Etud_Oda_No=?"),
         yer}};
    if (v.tableExists("GorevYeri"))
        kosullar.append({ad, QStringLiteral("nöbet yeri olarak kaydedilmiş"),
                         QStringLiteral("SELECT GY_Bina_No FROM GorevYeri WHERE GY_Bina_No=? AND GY_Kat_No=? AND GY_Oda_No=?"),
                         yer});
    return kosullar;
}

// Inside a write: the sentence of the first of the rooms `rs` reads
// (building, floor, room) that is in use as stored now; "" when none is.
QString OdaTanimlama::KullanimdakiOda(db::Recordset rs)
{
    std::vector<std::array<QString, 3>> odalar;
    for (; !rs.eof(); rs.moveNext())
        odalar.push_back({rs.fields(0).asString(), rs.fields(1).asString(), rs.fields(2).asString()});
    for (const auto& [b, k, o] : odalar)
        for (const core::PlanKosulu& kosul : OdaKullanilmiyorKosullari(v_, b, k, o))
            if (!kosul.tutuyor(v_))
                return core::KosulBozukMesaji(kosul.ad, kosul.durum);
    return {};
}

int OdaTanimlama::Sil(Seviye seviye, const QString& bina, const QString& kat, const QString& oda, QString* mesaj)
{
    if (mesaj) mesaj->clear();
    db::Transaction tx(v_);
    // The rooms that go, as stored now under the write lock: none may be in
    // use, also where another copy placed a student in one while the
    // question was open (the rooms would go and leave him in none).
    const QString kullanim = KullanimdakiOda(
        seviye == Seviye::Bina
            ? v_.query(QStringLiteral("SELECT ODA_Bina_No, ODA_Kat_No, ODA_Oda_No FROM Oda WHERE ODA_Bina_No=?"),
                       {bina.trimmed()})
        : seviye == Seviye::Kat
            ? v_.query(QStringLiteral("SELECT ODA_Bina_No, ODA_Kat_No, ODA_Oda_No FROM Oda "
                                      "WHERE ODA_Bina_No=? AND ODA_Kat_No=?"),
                       {bina.trimmed(), kat.trimmed()})
            : v_.query(QStringLiteral("SELECT ODA_Bina_No, ODA_Kat_No, ODA_Oda_No FROM Oda "
                                      "WHERE ODA_Bina_No=? AND ODA_Kat_No=? AND ODA_Oda_No=?"),
                       {bina.trimmed(), kat.trimmed(), oda.trimmed()}));
    if (!kullanim.isEmpty()) {
        if (mesaj) *mesaj = kullanim;
        return -1;
    }
    qint64 n = 0;
    switch (seviye) {
    case Seviye::Bina:
        n = v_.execute(QStringLiteral("DELETE FROM Oda WHERE ODA_Bina_No=?"), {bina.trimmed()}, db::FailOnError);
        break;
    case Seviye::Kat:
        n = v_.execute(QStringLiteral("DELETE FROM Oda WHERE ODA_Bina_No=? AND ODA_Kat_No=?"),
                       {bina.trimmed(), kat.trimmed()}, db::FailOnError);
        break;
    case Seviye::Oda:
        n = v_.execute(QStringLiteral("DELETE FROM Oda WHERE ODA_Bina_No=? AND ODA_Kat_No=? AND ODA_Oda_No=?"),
                       {bina.trimmed(), kat.trimmed(), oda.trimmed()}, db::FailOnError);
        break;
    }
    tx.commit();
    return int(n);
}

core::KayitBildirimi OdaTanimlama::OdaSil(const QString& bina, const QString& kat, const QString& oda,
                                          const core::DegisiklikSorucu& sor)
{
    const QString o = oda.trimmed();
    const QString ad = OdaAdi(o);
    // A change another copy made to the room is asked about in the screens'
    // words and values, never by its columns.
    const auto etiket = [&](const char16_t* alan) { return ad + QStringLiteral(", ") + QString::fromUtf16(alan); };
    core::KayitPlani plan;
    plan.ekle({&yuklenen_, {bina.trimmed(), kat.trimmed(), o},
               {{QStringLiteral("ODA_Turu"), {}, etiket(u"Türü")},
                {QStringLiteral("ODA_Yatak_Sayisi"), {}, etiket(u"Yatak Sayısı")},
                {QStringLiteral("ODA_DolapSayisi"), {}, etiket(u"Dolap Sayısı")},
                {QStringLiteral("ODA_M2"), {}, etiket(u"Odanın M2")},
                {QStringLiteral("ODA_Aciklama"), {}, etiket(u"Açıklama")},
                {QStringLiteral("ODA_CINSIYET"), {}, etiket(u"Öğrenci Cinsiyeti")}},
               core::PlanKaydi::Sil,
               [](const QString& sutun, const db::Value& v) {
                   if (sutun.compare(u"ODA_Turu", Qt::CaseInsensitive) == 0)
                       return TurMetni(v.asString());
                   if (sutun.compare(u"ODA_CINSIYET", Qt::CaseInsensitive) == 0 && !v.isNull()) {
                       const QString t = CinsiyetMetni(int(v.asInt())).trimmed();
                       return t.isEmpty() ? v.asString().trimmed() : t;
                   }
                   return v.asString().trimmed();
               },
               ad});
    // Nobody may be placed in it inside the write, also one another copy
    // placed while the question was open.
    for (const core::PlanKosulu& k : OdaKullanilmiyorKosullari(v_, bina.trimmed(), kat.trimmed(), o))
        plan.kosulEkle(k);
    // A room another copy made again under its key since is not the
    // clerk's to delete: refused, and said so.
    return plan.kaydet(v_, sor).silmeBildirimi(plan, ad);
}

QString OdaTanimlama::GitmisMesaji(Seviye seviye, const QString& bina, const QString& kat, const QString& oda)
{
    const QString ad = seviye == Seviye::Bina ? QStringLiteral("%1 nolu bina").arg(bina.trimmed())
                     : seviye == Seviye::Kat  ? QStringLiteral("%1 nolu kat").arg(kat.trimmed())
                                              : QStringLiteral("%1 nolu oda").arg(oda.trimmed());
    // A room listed of the place, by the identity it was listed with, still
    // stored under another name: another copy renamed the place.
    for (const db::Params& a : listelenen_) {
        if (!text::turkishEquals(a.at(0).asString(), bina.trimmed())) continue;
        if (seviye != Seviye::Bina && !text::turkishEquals(a.at(1).asString(), kat.trimmed())) continue;
        if (seviye == Seviye::Oda && !text::turkishEquals(a.at(2).asString(), oda.trimmed())) continue;
        const qint64 kimlik = yuklenen_.kimlik(a);
        if (kimlik == 0) continue;
        db::Recordset rs = v_.query(
            QStringLiteral("SELECT ODA_Bina_No, ODA_Kat_No, ODA_Oda_No FROM Oda WHERE rowid=?"), {db::Value(kimlik)});
        if (rs.eof()) continue;
        const int sira = int(seviye);
        const QString simdi = core::Metin(rs.fields(sira).value());
        if (text::turkishEquals(simdi, a.at(sira).asString().trimmed())) continue;
        return QStringLiteral("%1, ekrana getirildikten sonra başka bir yerden değiştirilmiş: adı şimdi \"%2\".\n"
                              "Değişiklikleriniz kaydedilmedi; ekrandaki değerler duruyor.")
            .arg(ad, simdi);
    }
    return core::GitmisKayitMesaji(ad);
}

std::vector<OdaTanimlama::KisaSatir> OdaTanimlama::TumOdalar()
{
    std::vector<KisaSatir> out;
    db::Recordset rs = v_.query(OdaSecimi() + QStringLiteral(" ORDER BY ODA_Bina_No, ODA_Kat_No, ODA_Oda_No"));
    auto sayi = [](const db::Value& d) {
        bool ok = false;
        d.asString().trimmed().toDouble(&ok);
        return ok ? d.asString().trimmed() : QStringLiteral("0");
    };
    yuklenen_.temizle();
    listelenen_.clear();
    for (; !rs.eof(); rs.moveNext()) {
        KisaSatir s;
        s.bina = core::Metin(rs["ODA_Bina_No"].value());
        s.kat = core::Metin(rs["ODA_Kat_No"].value());
        s.oda = core::Metin(rs["ODA_Oda_No"].value());
        yuklenen_.hatirla({s.bina, s.kat, s.oda}, rs);
        s.yatak = sayi(rs["ODA_Yatak_Sayisi"].value());
        s.dolap = sayi(rs["ODA_DolapSayisi"].value());
        s.m2 = sayi(rs["ODA_M2"].value());
        s.aciklama = tekSatir(core::Metin(rs["ODA_Aciklama"].value())).left(kAciklamaUzunlugu);
        s.tur = KisaTurMetni(rs["ODA_Turu"].asString());
        out.push_back(std::move(s));
    }
    return out;
}

QStringList OdaTanimlama::KatlarHam(const QString& bina)
{
    QStringList out;
    db::Recordset rs =
        v_.query(QStringLiteral("SELECT ODA_Kat_No FROM Oda WHERE ODA_Bina_No=? GROUP BY ODA_Kat_No"), {bina.trimmed()});
    for (; !rs.eof(); rs.moveNext()) out << core::Metin(rs.fields(0).value());
    return out;
}

core::KayitBildirimi OdaTanimlama::KisaKaydet(const QString& bina, const QString& kat, const QString& oda,
                                              const QString& yatak, const QString& dolap, const QString& m2,
                                              const QString& aciklama, const QString& turMetni,
                                              const core::DegisiklikSorucu& sor)
{
    const QString b = bina.trimmed(), k = kat.trimmed(), o = oda.trimmed();
    if (b.isEmpty() || k.isEmpty() || o.isEmpty()) return Eksik();
    OdaDegerleri d;
    d.yatak = core::SayiOku(yatak);
    d.dolap = core::SayiOku(dolap);
    d.m2 = OndalikOku(m2);
    d.turKodu = KisaTurHarfi(turMetni);
    d.aciklama = (QStringLiteral(" ") + aciklama).left(kAciklamaUzunlugu);
    // A room of the list is edited; any other key is a new room.
    const QString ko = yuklenen_.iceriyor({b, k, o}) ? o : QString();
    return kaydet(b, k, o, ko, d,
                  [](const db::Value& a, const db::Value& e) {
                      return KisaTurMetni(a.asString()) == KisaTurMetni(e.asString());
                  },
                  [](const db::Value& a, const db::Value& e) {
                      return tekSatir(core::Metin(a)).left(kAciklamaUzunlugu) == e.asString().trimmed();
                  },
                  sor);
}

core::KayitBildirimi OdaTanimlama::KisaSil(const QString& bina, const QString& kat, const QString& oda,
                                           const core::DegisiklikSorucu& sor)
{
    // A room of the list goes as the list read it, through the plan: never
    // one made again under its key since.
    if (yuklenen_.iceriyor({bina.trimmed(), kat.trimmed(), oda.trimmed()}))
        return OdaSil(bina, kat, oda, sor);
    // A room the list does not hold: as stored now, under the write lock,
    // nobody may be placed in it; a key that holds no room deleted nothing
    // and is never told as done.
    const db::Params anahtar{bina.trimmed(), kat.trimmed(), oda.trimmed()};
    db::Transaction tx(v_);
    const QString kullanim = KullanimdakiOda(v_.query(QStringLiteral("SELECT ODA_Bina_No, ODA_Kat_No, ODA_Oda_No FROM Oda "
                                                                     "WHERE Trim(ODA_Bina_No)=? AND Trim(ODA_Kat_No)=? "
                                                                     "AND Trim(ODA_Oda_No)=?"),
                                                      anahtar));
    if (!kullanim.isEmpty())
        return core::KayitBildirimi::Kaydedilmedi(kullanim, sys::vbExclamation, {}, core::KayitTuru::KosulBozuk);
    const qint64 n = v_.execute(QStringLiteral("DELETE FROM Oda WHERE Trim(ODA_Bina_No)=? AND Trim(ODA_Kat_No)=? "
                                               "AND Trim(ODA_Oda_No)=?"),
                                anahtar, db::FailOnError);
    tx.commit();
    if (n == 0)
        return core::KayitBildirimi::Kaydedilmedi(QStringLiteral("%1 kayıtlı değil; silinecek oda yok.")
                                                      .arg(OdaAdi(oda)));
    return core::KayitBildirimi::Kaydedildi();
}

}  // namespace rooms
