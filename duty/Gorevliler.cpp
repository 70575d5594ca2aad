#include "duty/Gorevliler.h"

#include "core/YuklenenDegerler.h"
#include "rooms/OdaTablosu.h"

#include <QSet>

namespace duty {

namespace {

const QString kGorevliSutunlari = QStringLiteral(
    "SELECT G_Sicil_No, G_Adi, G_Soyadi, G_Gorevi, G_GorevYeri, G_Ev_Adres_1, G_IL, G_Ilce, G_Ev_Tel, "
    "G_Cep_Tel, G_EMail FROM Gorevli");

GorevliKaydi SatirdanKayit(db::Recordset& rs)
{
    GorevliKaydi k;
    k.sicilNo = rs.fields("G_Sicil_No").asInt();
    k.adi = core::Metin(rs.fields("G_Adi").value());
    k.soyadi = core::Metin(rs.fields("G_Soyadi").value());
    k.gorevi = core::Metin(rs.fields("G_Gorevi").value());
    k.gorevYeri = rs.fields("G_GorevYeri").asInt();
    k.adres = rs.fields("G_Ev_Adres_1").asString();  // the lines keep their blanks
    k.il = core::Metin(rs.fields("G_IL").value());
    k.ilce = core::Metin(rs.fields("G_Ilce").value());
    k.evTel = core::Metin(rs.fields("G_Ev_Tel").value());
    k.cepTel = core::Metin(rs.fields("G_Cep_Tel").value());
    k.email = core::Metin(rs.fields("G_EMail").value());
    return k;
}

std::optional<GorevliKaydi> IlkSatir(db::Database& v, const QString& kosul, const db::Params& p,
                                     core::YuklenenDegerler* yuklenen)
{
    db::Recordset rs = v.query(kGorevliSutunlari + kosul, p);
    if (yuklenen)
        yuklenen->temizle();
    if (rs.eof())
        return std::nullopt;
    if (yuklenen)
        yuklenen->hatirla({rs.fields("G_Sicil_No").value()}, rs);
    return SatirdanKayit(rs);
}

}  // namespace

std::optional<qint64> SicilNoOku(const QString& metin)
{
    const QString t = metin.trimmed();
    if (t.isEmpty() || t.size() > kSicilNoUzunlugu)
        return std::nullopt;
    bool gecerli = false;
    const qint64 n = core::SayiOku(t, &gecerli);
    if (!gecerli)
        return std::nullopt;
    return n;
}

QString AdresBirlestir(const QString& satir1, const QString& satir2, const QString& satir3)
{
    return satir1.leftJustified(kAdresSatiri, u' ', true) + satir2.leftJustified(kAdresSatiri, u' ', true)
           + satir3.leftJustified(kAdresSatiri, u' ', true);
}

QStringList AdresBol(const QString& adres)
{
    QStringList satirlar;
    for (int i = 0; i < 3; ++i)
        satirlar << adres.mid(i * kAdresSatiri, kAdresSatiri).leftJustified(kAdresSatiri, u' ');
    return satirlar;
}

core::YuklenenDegerler YuklenenGorevli()
{
    return core::YuklenenDegerler(QStringLiteral("Gorevli"), {QStringLiteral("G_Sicil_No")});
}

std::optional<GorevliKaydi> GorevliOku(db::Database& v, qint64 sicilNo, core::YuklenenDegerler* y)
{
    return IlkSatir(v, QStringLiteral(" WHERE G_Sicil_No=?"), {sicilNo}, y);
}

std::optional<GorevliKaydi> GorevliBul(db::Database& v, GorevliGezinti gezinti, const QString& kutu,
                                       core::YuklenenDegerler* y)
{
    const std::optional<qint64> no = SicilNoOku(kutu);
    const QString ilk = QStringLiteral(" ORDER BY G_Sicil_No LIMIT 1");
    switch (gezinti) {
    case GorevliGezinti::Numara:
        return no ? GorevliOku(v, *no, y) : IlkSatir(v, ilk, {}, y);
    case GorevliGezinti::Baslangic:
        return IlkSatir(v, ilk, {}, y);
    case GorevliGezinti::Bitis:
        return IlkSatir(v, QStringLiteral(" ORDER BY G_Sicil_No DESC LIMIT 1"), {}, y);
    case GorevliGezinti::Sonraki:
        if (!no)
            return IlkSatir(v, ilk, {}, y);
        return IlkSatir(v, QStringLiteral(" WHERE G_Sicil_No>? ORDER BY G_Sicil_No LIMIT 1"), {*no}, y);
    case GorevliGezinti::Onceki:
        if (!no)
            return IlkSatir(v, ilk, {}, y);
        return IlkSatir(v, QStringLiteral(" WHERE G_Sicil_No<? ORDER BY G_Sicil_No DESC LIMIT 1"), {*no}, y);
    }
    return std::nullopt;
}

QList<GorevliNobeti> GorevliNobetleri(db::Database& v, qint64 sicilNo)
{
    QList<GorevliNobeti> liste;
    db::Recordset rs = v.query(QStringLiteral("SELECT N.GR_Tarih, GY.GY_Adi FROM Nobet N, NobetZaman NZ, GorevYeri GY "
                                              "WHERE N.GR_Nobet_No=NZ.NB_No AND NZ.NB_Yeri_No=GY.GY_No "
                                              "AND N.GR_Turu='G' AND N.GR_No=? ORDER BY N.GR_Tarih"),
                               {sicilNo});
    for (; !rs.eof(); rs.moveNext())
        liste.append({rs.fields("GR_Tarih").asDate(), core::Metin(rs.fields("GY_Adi").value())});
    return liste;
}

bool GorevYeriVar(db::Database& v, qint64 gorevYeriNo)
{
    return !v.scalar(QStringLiteral("SELECT GY_No FROM GorevYeri WHERE GY_No=?"), {gorevYeriNo}).isNull();
}

bool GorevliVar(db::Database& v, qint64 sicilNo)
{
    return !v.scalar(QStringLiteral("SELECT G_Sicil_No FROM Gorevli WHERE G_Sicil_No=?"), {sicilNo}).isNull();
}

GorevliKayitSonucu GorevliKaydet(db::Database& v, const GorevliKaydi& k, core::YuklenenDegerler* yuklenen,
                                 const core::DegisiklikSorucu& sor, int* hayirIleKalan)
{
    if (hayirIleKalan)
        *hayirIleKalan = 0;
    if (!GorevYeriVar(v, k.gorevYeri))
        return GorevliKayitSonucu::YerYok;
    QList<core::YazilacakAlan> alanlar{{QStringLiteral("G_Adi"), k.adi, QStringLiteral("Görevli Adı")},
                                       {QStringLiteral("G_Soyadi"), k.soyadi, QStringLiteral("Görevli Soyadı")},
                                       {QStringLiteral("G_Gorevi"), k.gorevi, QStringLiteral("Görevli Görevi")},
                                       {QStringLiteral("G_GorevYeri"), k.gorevYeri, QStringLiteral("Görev Yeri No")},
                                       {QStringLiteral("G_Ev_Adres_1"), k.adres, QStringLiteral("Ev Adresi")},
                                       {QStringLiteral("G_IL"), k.il, QStringLiteral("İl")},
                                       {QStringLiteral("G_Ilce"), k.ilce, QStringLiteral("İlçe")},
                                       {QStringLiteral("G_Ev_Tel"), k.evTel, QStringLiteral("Ev Telefon No")},
                                       {QStringLiteral("G_Cep_Tel"), k.cepTel, QStringLiteral("Cep Telefon No")},
                                       {QStringLiteral("G_EMail"), k.email, QStringLiteral("EMail Adresi")}};
    core::YuklenenDegerler yerel = YuklenenGorevli();
    const bool duzenle = yuklenen ? yuklenen->iceriyor({k.sicilNo}) : GorevliVar(v, k.sicilNo);
    core::KayitPlani plan;
    plan.ekle({yuklenen ? yuklenen : &yerel, {k.sicilNo}, alanlar,
               duzenle ? core::PlanKaydi::Duzenle : core::PlanKaydi::Ekle, {},
               QStringLiteral("%1 sicil numaralı görevli").arg(k.sicilNo)});
    const core::KayitSonucu s = plan.kaydet(v, sor);
    if (hayirIleKalan)
        *hayirIleKalan = s.hayirIleKalan;
    switch (s.tur) {
    case core::KayitSonucu::Gitmis: return GorevliKayitSonucu::Gitmis;
    case core::KayitSonucu::Eklenmis: return GorevliKayitSonucu::Eklenmis;
    case core::KayitSonucu::TekrarDegisti: return GorevliKayitSonucu::TekrarDegisti;
    case core::KayitSonucu::Kaydedildi:
    case core::KayitSonucu::Degismedi: break;
    }
    return GorevliKayitSonucu::Kaydedildi;
}

QString GorevliKayitMesaji(GorevliKayitSonucu sonuc, qint64 sicilNo)
{
    const QString ad = QStringLiteral("%1 sicil numaralı görevli").arg(sicilNo);
    switch (sonuc) {
    case GorevliKayitSonucu::Gitmis: return core::GitmisKayitMesaji(ad);
    case GorevliKayitSonucu::Eklenmis: return core::EklenmisKayitMesaji(ad);
    case GorevliKayitSonucu::TekrarDegisti: return core::TekrarDegistiMesaji();
    case GorevliKayitSonucu::YerYok: return kYerKayitliDegilMetni.toString();
    case GorevliKayitSonucu::Kaydedildi: break;
    }
    return {};
}

GorevliSilmeSonucu GorevliSil(db::Database& v, qint64 sicilNo, core::YuklenenDegerler* yuklenen,
                              const core::DegisiklikSorucu& sor)
{
    core::YuklenenDegerler yerel = YuklenenGorevli();
    if (!yuklenen || !yuklenen->iceriyor({sicilNo})) {
        // Nobody shown under the number: the person as stored now (a number
        // nobody has deletes nothing).
        if (!yerel.oku(v, {sicilNo})) return {};
        yuklenen = &yerel;
    }
    core::KayitPlani plan;
    plan.ekle({yuklenen, {sicilNo},
               {{QStringLiteral("G_Adi"), {}, QStringLiteral("Görevli Adı")},
                {QStringLiteral("G_Soyadi"), {}, QStringLiteral("Görevli Soyadı")},
                {QStringLiteral("G_Gorevi"), {}, QStringLiteral("Görevli Görevi")},
                {QStringLiteral("G_GorevYeri"), {}, QStringLiteral("Görev Yeri No")},
                {QStringLiteral("G_Ev_Adres_1"), {}, QStringLiteral("Ev Adresi")},
                {QStringLiteral("G_IL"), {}, QStringLiteral("İl")},
                {QStringLiteral("G_Ilce"), {}, QStringLiteral("İlçe")},
                {QStringLiteral("G_Ev_Tel"), {}, QStringLiteral("Ev Telefon No")},
                {QStringLiteral("G_Cep_Tel"), {}, QStringLiteral("Cep Telefon No")},
                {QStringLiteral("G_EMail"), {}, QStringLiteral("EMail Adresi")}},
               core::PlanKaydi::Sil, {}, QStringLiteral("%1 sicil numaralı görevli").arg(sicilNo)});
    // The person's staff duties go with him, in the same transaction.
    GorevliSilmeSonucu sonuc;
    plan.ekYazim([&sonuc, sicilNo](db::Database& d) {
        sonuc.nobet = int(d.execute(QStringLiteral("DELETE FROM Nobet WHERE GR_No=? AND GR_Turu='G'"), {sicilNo},
                                    db::FailOnError));
    });
    switch (plan.kaydet(v, sor).silme()) {
    case core::KayitSonucu::Silme::Silindi: sonuc.tur = GorevliSilmeSonucu::Silindi; return sonuc;
    case core::KayitSonucu::Silme::Kaldi: sonuc.tur = GorevliSilmeSonucu::Kaldi; break;
    case core::KayitSonucu::Silme::ZatenSilinmis: sonuc.tur = GorevliSilmeSonucu::ZatenSilinmis; break;
    case core::KayitSonucu::Silme::TekrarDegisti: sonuc.tur = GorevliSilmeSonucu::TekrarDegisti; break;
    }
    sonuc.nobet = 0;    // nothing deleted
    return sonuc;
}

QString GorevliSilmeMesaji(const GorevliSilmeSonucu& sonuc, qint64 sicilNo)
{
    switch (sonuc.tur) {
    case GorevliSilmeSonucu::ZatenSilinmis:
        return QStringLiteral("%1 sicil numaralı görevli, ekrana getirildikten sonra başka bir yerden silinmiş.")
            .arg(sicilNo);
    case GorevliSilmeSonucu::TekrarDegisti: return core::TekrarDegistiMesaji();
    case GorevliSilmeSonucu::Silindi:
    case GorevliSilmeSonucu::Kaldi: break;
    }
    return {};
}

QList<GorevliKisisi> GorevliKisileri(db::Database& v)
{
    QList<GorevliKisisi> liste;
    db::Recordset rs = v.query(QStringLiteral("SELECT G_Sicil_No, G_Adi, G_Soyadi FROM Gorevli ORDER BY G_Sicil_No"));
    for (; !rs.eof(); rs.moveNext())
        liste.append({rs.fields("G_Sicil_No").asInt(), core::Metin(rs.fields("G_Adi").value()),
                      core::Metin(rs.fields("G_Soyadi").value())});
    return liste;
}

HizliKayitSonucu HizliGorevliKaydet(db::Database& v, const QList<HizliGorevliSatiri>& satirlar)
{
    HizliKayitSonucu sonuc;
    db::Transaction tx(v);
    QSet<qint64> eklenen;
    for (int i = 0; i < satirlar.size(); ++i) {
        const HizliGorevliSatiri& s = satirlar[i];
        if (s.sicilNo.trimmed().isEmpty())
            continue;
        const std::optional<qint64> no = SicilNoOku(s.sicilNo);
        if (!no) {
            sonuc.reddedilen.append(i);
            continue;
        }
        if (eklenen.contains(*no) || GorevliVar(v, *no)) {
            sonuc.atlanan.append(i);
            continue;
        }
        v.execute(QStringLiteral("INSERT INTO Gorevli (G_Sicil_No, G_Adi, G_Soyadi, G_Gorevi, G_GorevYeri, "
                                 "G_Ev_Adres_1, G_IL, G_Ilce, G_Ev_Tel, G_Cep_Tel, G_EMail) "
                                 "VALUES (?,?,?,?,?,' ','','',?,?,'')"),
                  {*no, s.adi, s.soyadi, s.gorevi, s.gorevYeri ? db::Value(*s.gorevYeri) : db::Value(), s.evTel,
                   s.cepTel},
                  db::FailOnError);
        eklenen.insert(*no);
        ++sonuc.eklenen;
    }
    tx.commit();
    return sonuc;
}

}  // namespace duty
