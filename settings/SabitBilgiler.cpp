#include "settings/SabitBilgiler.h"

#include "core/Oturum.h"
#include "core/VeriDosyalari.h"
#include "core/YuklenenDegerler.h"
#include "platform/db/Database.h"

#include <QSet>

namespace settings {

core::YuklenenDegerler SabitBilgilerDeposu::yuklenenYil()
{
    return core::YuklenenDegerler(QStringLiteral("SabitBilgiler"), {QStringLiteral("Sb_Yil")});
}

core::YuklenenDegerler SabitBilgilerDeposu::yuklenenEtutler()
{
    return core::YuklenenDegerler(QStringLiteral("ETUTSAAT"), {QStringLiteral("ETUT_YIL"), QStringLiteral("ETUT_ID")});
}

namespace {

QString BantKolonu(bool etut, int k, bool bitis)
{
    return QStringLiteral("SB_Devamsiz") + (etut ? QStringLiteral("Et") : QString()) + QString::number(k)
        + (bitis ? QStringLiteral("_Bit") : QStringLiteral("_Bas"));
}

std::optional<double> SayiVeyaNull(const db::Field& f)
{
    if (f.isNull())
        return std::nullopt;
    return f.asDouble();
}

db::Value NullOlabilir(const std::optional<double>& d)
{
    return d ? db::Value(*d) : db::Value();
}

// The fields of a year's row as the screen labels them, with its values.
QList<core::YazilacakAlan> YilAlanlari(const YilAyarlari& a)
{
    QList<core::YazilacakAlan> alanlar{
        {QStringLiteral("Sb_OkulIsim"), a.Sb_OkulIsim.trimmed(), QStringLiteral("Kurum İsmi")},
        {QStringLiteral("Sb_Sehir"), a.Sb_Sehir.trimmed(), QStringLiteral("İl")},
        {QStringLiteral("Sb_Ilce"), a.Sb_Ilce.trimmed(), QStringLiteral("İlçe")},
        {QStringLiteral("Sb_OkulMuduru"), a.Sb_OkulMuduru.trimmed(), QStringLiteral("Kurum Müdürü")},
        {QStringLiteral("Sb_MudurYardimcisi"), a.Sb_MudurYardimcisi.trimmed(), QStringLiteral("Kurum Müdür Yardımcısı")},
        {QStringLiteral("Sb_Max_Kal_Yil"), a.Sb_Max_Kal_Yil, QStringLiteral("Maksimum Kalınan Yıl")},
        {QStringLiteral("Tamgunmu"), a.Tamgunmu, QStringLiteral("Devamsızlık Kayıt Türü")}};
    for (int k = 1; k <= 4; ++k) {
        const QString d = QStringLiteral("Devamsızlık Sınırlamaları %1").arg(k);
        const QString e = QStringLiteral("Etüt Sınırlamaları %1").arg(k);
        alanlar.append({BantKolonu(false, k, false), NullOlabilir(a.devamsizBantlari[k - 1].bas), d + QStringLiteral(" başı")});
        alanlar.append({BantKolonu(false, k, true), NullOlabilir(a.devamsizBantlari[k - 1].bit), d + QStringLiteral(" sonu")});
        alanlar.append({BantKolonu(true, k, false), NullOlabilir(a.etutBantlari[k - 1].bas), e + QStringLiteral(" başı")});
        alanlar.append({BantKolonu(true, k, true), NullOlabilir(a.etutBantlari[k - 1].bit), e + QStringLiteral(" sonu")});
    }
    for (int i = 0; i < 4; ++i)
        alanlar.append({QStringLiteral("SB_RESMIBASLIK") + QString::number(i + 1), a.resmiBaslik[i],
                        QStringLiteral("Resmi Başlık %1").arg(i + 1)});
    alanlar.append({QStringLiteral("SB_BARINKIZ"), a.barinKiz ? db::Value(*a.barinKiz) : db::Value(),
                    QStringLiteral("Fiziki Kapasite Kız")});
    alanlar.append({QStringLiteral("SB_BARINERKEK"), a.barinErkek ? db::Value(*a.barinErkek) : db::Value(),
                    QStringLiteral("Fiziki Kapasite Erkek")});
    alanlar.append({QStringLiteral("SB_SerbestDolapAtama"), a.serbestDolap, QStringLiteral("Serbest Dolap Atama")});
    return alanlar;
}

}  // namespace

bool SabitBilgilerDeposu::yilDuzenlenir(const QString& yil, const core::YuklenenDegerler* yuklenen)
{
    // The row is edited when the screen loaded it (or, without loaded
    // values, when it is stored), and added otherwise.
    if (yuklenen)
        return yuklenen->iceriyor({yil});
    return db_.scalar(QStringLiteral("SELECT COUNT(*) FROM SabitBilgiler WHERE Sb_Yil=?"), {yil}).asInt() > 0;
}

core::KayitBildirimi SabitBilgilerDeposu::yilBildirimi(const core::KayitSonucu& r, const core::KayitPlani& plan,
                                                      const QString& yil)
{
    core::KayitBildirimi b = r.bildirim(plan);
    // The year's settings are many: named in the plural.
    if (r.tur == core::KayitSonucu::Eklenmis)
        b.metin = QStringLiteral("%1 yılının sabit bilgileri, siz girerken başka bir yerden kaydedilmiş.\n"
                                 "Girdikleriniz onların üzerine yazılmadı; ekrandaki değerler duruyor.")
                      .arg(yil);
    return b;
}

std::optional<YilAyarlari> SabitBilgilerDeposu::oku(const QString& yil, core::YuklenenDegerler* yuklenen)
{
    // The row is read with its identity: a year's row another copy deletes
    // and makes again is another row, never edited in the loaded one's place.
    db::Recordset rs = db_.query(QStringLiteral("SELECT %1, * FROM SabitBilgiler WHERE Sb_Yil=?")
                                     .arg(core::YuklenenDegerler::KimlikSutunu(QStringLiteral("SabitBilgiler"))),
                                 {yil.trimmed()});
    if (yuklenen)
        yuklenen->temizle();
    if (rs.eof())
        return std::nullopt;
    if (yuklenen)
        yuklenen->hatirla({yil.trimmed()}, rs);
    YilAyarlari a;
    a.Sb_Yil = rs[u"Sb_Yil"].asString().trimmed();
    a.Sb_OkulIsim = rs[u"Sb_OkulIsim"].asString().trimmed();
    a.Sb_Sehir = rs[u"Sb_Sehir"].asString().trimmed();
    a.Sb_Ilce = rs[u"Sb_Ilce"].asString().trimmed();
    a.Sb_OkulMuduru = rs[u"Sb_OkulMuduru"].asString().trimmed();
    a.Sb_MudurYardimcisi = rs[u"Sb_MudurYardimcisi"].asString().trimmed();
    a.Sb_Max_Kal_Yil = static_cast<qint32>(rs[u"Sb_Max_Kal_Yil"].asInt());
    a.Tamgunmu = rs[u"Tamgunmu"].asBool();
    for (int k = 1; k <= 4; ++k) {
        a.devamsizBantlari[k - 1] = {SayiVeyaNull(rs.fields(BantKolonu(false, k, false))),
                                     SayiVeyaNull(rs.fields(BantKolonu(false, k, true)))};
        a.etutBantlari[k - 1] = {SayiVeyaNull(rs.fields(BantKolonu(true, k, false))),
                                 SayiVeyaNull(rs.fields(BantKolonu(true, k, true)))};
    }
    for (int i = 0; i < 4; ++i)
        a.resmiBaslik[i] = rs.fields(QStringLiteral("SB_RESMIBASLIK") + QString::number(i + 1)).asString().trimmed();
    if (!rs[u"SB_BARINKIZ"].isNull())
        a.barinKiz = static_cast<qint32>(rs[u"SB_BARINKIZ"].asInt());
    if (!rs[u"SB_BARINERKEK"].isNull())
        a.barinErkek = static_cast<qint32>(rs[u"SB_BARINERKEK"].asInt());
    a.serbestDolap = rs[u"SB_SerbestDolapAtama"].asBool();
    return a;
}

QList<EtutSaati> SabitBilgilerDeposu::etutSaatleri(const QString& yil, core::YuklenenDegerler* yuklenen)
{
    QList<EtutSaati> liste;
    // Each period with its identity first (column 0).
    db::Recordset rs = db_.query(
        QStringLiteral("SELECT %1, ETUT_ID, ETUT_BASLIK, ETUT_SAAT FROM ETUTSAAT WHERE ETUT_YIL=? ORDER BY ETUT_ID")
            .arg(core::YuklenenDegerler::KimlikSutunu(QStringLiteral("ETUTSAAT"))),
        {yil.trimmed()});
    if (yuklenen)
        yuklenen->temizle();
    for (; !rs.eof(); rs.moveNext()) {
        const auto id = static_cast<qint32>(rs.fields(1).asInt());
        if (yuklenen)
            yuklenen->hatirla({yil.trimmed(), id}, rs);
        liste.append({id, rs.fields(2).asString().trimmed(), rs.fields(3).asString().trimmed()});
    }
    return liste;
}

SabitBilgilerDeposu::KayitSonucu SabitBilgilerDeposu::kaydet(const YilAyarlari& a, QList<EtutSaati>& etutler,
                                                           core::YuklenenDegerler* yuklenen,
                                                           core::YuklenenDegerler* yuklenenEtutler,
                                                           const core::DegisiklikSorucu& sor)
{
    const QString yil = a.Sb_Yil.trimmed();
    const QList<core::YazilacakAlan> alanlar = YilAlanlari(a);
    core::YuklenenDegerler yerelYil = SabitBilgilerDeposu::yuklenenYil();
    core::YuklenenDegerler yerelEtut = SabitBilgilerDeposu::yuklenenEtutler();
    core::YuklenenDegerler& yy = yuklenen ? *yuklenen : yerelYil;
    core::YuklenenDegerler& ye = yuklenenEtutler ? *yuklenenEtutler : yerelEtut;
    core::KayitPlani plan;
    plan.ekle({&yy, {yil}, alanlar, yilDuzenlenir(yil, yuklenen) ? core::PlanKaydi::Duzenle : core::PlanKaydi::Ekle,
               {}, QStringLiteral("%1 yılının sabit bilgileri").arg(yil)});

    // Periods of the same year as stored now.
    QSet<qint32> kullanilan;
    {
        db::Recordset v = db_.query(QStringLiteral("SELECT ETUT_ID FROM ETUTSAAT WHERE ETUT_YIL=?"), {yil});
        for (; !v.eof(); v.moveNext())
            kullanilan.insert(static_cast<qint32>(v.fields(0).asInt()));
    }
    // A period the screen read, or one stored under its number, is written
    // field by field, like the row: what the user left as loaded is not
    // written, and a title or hour another copy stored since the screen
    // read the year is asked about, once for the row and the periods
    // together. A period read that another copy deleted is passed over.
    QList<int> yeniler;
    QHash<int, int> etutKaydi;   // plan record -> row of `etutler`
    for (int i = 0; i < etutler.size(); ++i) {
        const EtutSaati& e = etutler[i];
        const bool okunan = e.id > 0 && ye.iceriyor({yil, e.id});
        if (!okunan && (e.id <= 0 || !kullanilan.contains(e.id))) {
            yeniler << i;
            continue;
        }
        const QString sira = QString::number(i + 1);
        core::PlanKaydi k{&ye, {yil, e.id},
                          {{QStringLiteral("ETUT_BASLIK"), e.baslik.trimmed(), QStringLiteral("Etüt ") + sira},
                           {QStringLiteral("ETUT_SAAT"), e.saat.trimmed(), QStringLiteral("Etüt ") + sira
                                                                               + QStringLiteral(" Saati")}},
                          core::PlanKaydi::Duzenle, {}, QStringLiteral("Etüt ") + sira};
        k.politika = core::Politika::Atla();
        etutKaydi.insert(plan.ekle(std::move(k)), i);
    }
    // A new period takes its row's position as number, or the next one no
    // period the screen read holds (without loaded values: none stored now).
    // It is a slot the clerk fills: one another copy filled meanwhile (two
    // copies filling an empty year) is asked about field by field, a blank
    // stored field filled without asking, never added a second time.
    QSet<qint32> alinan;
    if (!yuklenenEtutler)
        alinan = kullanilan;
    for (int i = 0; i < etutler.size(); ++i)
        if (etutler[i].id > 0 && !yeniler.contains(i))
            alinan.insert(etutler[i].id);
    QList<std::pair<int, qint32>> verilen;
    for (const int i : std::as_const(yeniler)) {
        const EtutSaati& e = etutler[i];
        qint32 no = e.id > 0 ? e.id : i + 1;
        while (alinan.contains(no))
            ++no;
        alinan.insert(no);
        verilen.append({i, no});
        const QString sira = QString::number(i + 1);
        core::PlanKaydi k{&ye, {yil, no},
                          {{QStringLiteral("OKUL_NO"), 1, QStringLiteral("Etüt ") + sira + QStringLiteral(" Okulu")},
                           {QStringLiteral("ETUT_BASLIK"), e.baslik.trimmed(), QStringLiteral("Etüt ") + sira},
                           {QStringLiteral("ETUT_SAAT"), e.saat.trimmed(), QStringLiteral("Etüt ") + sira
                                                                               + QStringLiteral(" Saati")}},
                          core::PlanKaydi::Ekle, {}, QStringLiteral("Etüt ") + sira};
        k.politika.eklenmisse = core::Politika::Eklenmisse::BosuDoldurSor;
        plan.ekle(std::move(k));
    }
    const core::KayitSonucu r = plan.kaydet(db_, sor);
    if (!r.kaydedildi())
        return yilBildirimi(r, plan, yil);
    for (const auto& [i, no] : verilen) {
        etutler[i].id = no;
        ye.oku(db_, {yil, no});
    }
    return r.bildirim(plan);    // the periods passed over, if any
}

SabitBilgilerDeposu::KayitSonucu SabitBilgilerDeposu::modKaydet(const QString& yilMetni, bool tamGun,
                                                              core::YuklenenDegerler* yuklenen,
                                                              const core::DegisiklikSorucu& sor)
{
    const QString yil = yilMetni.trimmed();
    core::YuklenenDegerler yerel = yuklenenYil();
    core::YuklenenDegerler& yy = yuklenen ? *yuklenen : yerel;
    // The mode as loaded, when the screen shows it (a Null reads as "Sabah ,
    // Öğlen ayrı"), is not the clerk's change: it keeps its stored form.
    db::Value mod = tamGun;
    if (const QHash<QString, db::Value>* y = yy.degerler({yil})) {
        const db::Value yuklu = y->value(QStringLiteral("tamgunmu"));
        if (yuklu.asBool() == tamGun)
            mod = yuklu;
    }
    core::KayitPlani plan;
    plan.ekle({&yy, {yil}, {{QStringLiteral("Tamgunmu"), mod, QStringLiteral("Devamsızlık Kayıt Türü")}},
               yilDuzenlenir(yil, yuklenen) ? core::PlanKaydi::Duzenle : core::PlanKaydi::Ekle,
               [](const QString&, const db::Value& v) {
                   return v.asBool() ? QStringLiteral("Tamgün") : QStringLiteral("Sabah , Öğlen ayrı");
               },
               QStringLiteral("%1 yılının sabit bilgileri").arg(yil)});
    const core::KayitSonucu r = plan.kaydet(db_, sor);
    return yilBildirimi(r, plan, yil);
}

void SabitBilgilerDeposu::modDonusumunuHatirla(const QString& yilMetni, core::YuklenenDegerler& yuklenen)
{
    const QString yil = yilMetni.trimmed();
    qint64 kimlik = 0;
    const QHash<QString, db::Value>* y = yuklenen.degerler({yil}, kimlik);
    if (!y) {
        yuklenen.oku(db_, {yil});
        return;
    }
    db::Recordset rs = db_.query(QStringLiteral("SELECT %1, Tamgunmu FROM SabitBilgiler WHERE Sb_Yil=?")
                                     .arg(core::YuklenenDegerler::KimlikSutunu(QStringLiteral("SabitBilgiler"))),
                                 {yil});
    if (rs.eof() || rs.fields(0).asInt() != kimlik)
        return;     // gone, or another row: the save will say so
    QHash<QString, db::Value> h = *y;
    h.insert(QStringLiteral("tamgunmu"), rs.fields(1).value());
    yuklenen.hatirla({yil}, h, kimlik);
}

namespace {

// "Hayır" to the question before a deletion: nothing is deleted.
struct SilmeVazgecildi {};

}  // namespace

SabitBilgilerDeposu::KayitSonucu SabitBilgilerDeposu::yilSil(const QString& yilMetni, core::YuklenenDegerler* yuklenen,
                                                           core::YuklenenDegerler* yuklenenEtutler,
                                                           const core::DegisiklikSorucu& sor)
{
    const QString yil = yilMetni.trimmed();
    core::YuklenenDegerler yerelYil = SabitBilgilerDeposu::yuklenenYil();
    core::YuklenenDegerler yerelEtut = SabitBilgilerDeposu::yuklenenEtutler();
    if (!yuklenen) {
        oku(yil, &yerelYil);
        yuklenen = &yerelYil;
    }
    if (!yuklenenEtutler) {
        etutSaatleri(yil, &yerelEtut);
        yuklenenEtutler = &yerelEtut;
    }
    core::KayitPlani plan;
    // Deleted through the list helper: a question about another copy's
    // change names every field in the screen's words, also a column the
    // screen does not show (named by its record).
    core::ListePlani yilKaydi(plan, *yuklenen);
    core::ListePlani etutKayitlari(plan, *yuklenenEtutler);
    const QString yilAdi = QStringLiteral("%1 yılının sabit bilgileri").arg(yil);
    const int yilSatiri = yuklenen->iceriyor({yil}) ? yilKaydi.sil({yil}, yilAdi, YilAlanlari({})) : -1;
    // The loaded row goes, never one another copy made again under the
    // year meanwhile (another record, which the plan leaves): a row of the
    // year still stored once the loaded one is deleted leaves the whole
    // deletion undone, so that no year is left with half its settings.
    if (yilSatiri >= 0)
        plan.kosulEkle({yilAdi, QStringLiteral("silinip yeniden kaydedilmiş"),
                        QStringLiteral("SELECT Sb_Yil FROM SabitBilgiler WHERE Sb_Yil=?"), {yil}});
    // The periods loaded: the screen's list holds their numbers.
    QList<qint32> etutler;
    {
        db::Recordset rs = db_.query(QStringLiteral("SELECT ETUT_ID FROM ETUTSAAT WHERE ETUT_YIL=? ORDER BY ETUT_ID"), {yil});
        for (; !rs.eof(); rs.moveNext())
            etutler << static_cast<qint32>(rs.fields(0).asInt());
    }
    for (const qint32 id : std::as_const(etutler))
        if (yuklenenEtutler->iceriyor({yil, id}))
            etutKayitlari.sil({yil, id}, QStringLiteral("Etüt %1").arg(id),
                              {{QStringLiteral("ETUT_BASLIK"), {}, QStringLiteral("Etüt %1").arg(id)},
                               {QStringLiteral("ETUT_SAAT"), {}, QStringLiteral("Etüt %1 Saati").arg(id)}});
    if (plan.bos())
        return core::KayitBildirimi::Kaydedildi();
    core::KayitSonucu r;
    try {
        r = plan.kaydet(db_, [&](const QList<core::DegisenAlan>& alanlar) {
            if (!sor || !sor(alanlar))
                throw SilmeVazgecildi{};
            return true;
        });
    } catch (const SilmeVazgecildi&) {
        return core::KayitBildirimi::Kaydedilmedi(QStringLiteral("%1 yılının sabit bilgileri silinmedi.").arg(yil),
                                                  sys::vbExclamation, {}, core::KayitTuru::Degismedi);
    }
    if (!r.kaydedildi())
        return r.bildirim(plan);
    // Nothing else to delete, and the year's row is another copy's now.
    if (yilSatiri >= 0 && r.baskaKayitlar.contains(yilSatiri))
        return core::KayitBildirimi::Kaydedilmedi(core::GitmisKayitMesaji(yilAdi), sys::vbExclamation, {},
                                                  core::KayitTuru::Gitmis);
    // What another copy deleted first is simply gone, as the clerk wanted.
    return core::KayitBildirimi::Kaydedildi();
}

YilListesi YillariListele(const QDate& bugun, const QString& ogretimYili)
{
    YilListesi l;
    const int y = bugun.year();
    for (int i = y - 10; i <= y + 10; ++i) {
        const QString yil = QString::number(i) + u'-' + QString::number(i + 1);
        if (yil == ogretimYili)
            l.secili = static_cast<int>(l.ogeler.size());
        l.ogeler.append(yil + (core::YilKlasoruVarmi(yil) ? QStringLiteral(" VAR") : QStringLiteral(" YOK")));
        l.yillar.append(yil);
    }
    return l;
}

std::optional<YilAyarlari> AyarServisi::yilAyarlari(const QString& yil)
{
    db::Database sabit = core::SabitVeritabaniAc();
    return SabitBilgilerDeposu(sabit).oku(yil);
}

KurumBilgileri AyarServisi::kurumBilgileri()
{
    return kurumBilgileri(core::oturum().OgretimYili);
}

KurumBilgileri AyarServisi::kurumBilgileri(const QString& yil)
{
    KurumBilgileri k;
    if (const auto a = yilAyarlari(yil)) {
        k.kurumIsmi = a->Sb_OkulIsim;
        k.il = a->Sb_Sehir;
        k.ilce = a->Sb_Ilce;
        k.mudur = a->Sb_OkulMuduru;
        k.mudurYardimcisi = a->Sb_MudurYardimcisi;
    }
    return k;
}

}  // namespace settings
