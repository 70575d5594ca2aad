#include "rooms/YerlesimDegisimi.h"

#include "platform/db/Database.h"

namespace rooms {

namespace {

// How often the save compares again when placements keep changing under it.
constexpr int kEnFazlaTur = 5;

// A placement changed between the compare and the write: compared again.
struct YerlesimDegisti {};

db::Value Deger(const QHash<QString, db::Value>& satir, const QString& sutun)
{
    return satir.value(core::KucukAd(sutun));
}

}  // namespace

QString YerlesimDegisimi::YerMetni(const QHash<QString, db::Value>& satir, const QList<core::YazilacakAlan>& alanlar)
{
    QStringList oda;
    QString yatak, dolap;
    for (const core::YazilacakAlan& a : alanlar) {
        const QString metin = Deger(satir, a.sutun).asString().trimmed();
        if (a.sutun.compare(u"A_Ogr_Yatak_No", Qt::CaseInsensitive) == 0)
            yatak = metin;
        else if (a.sutun.compare(u"A_Ogr_Dolap_No", Qt::CaseInsensitive) == 0)
            dolap = metin;
        else
            oda << metin;
    }
    bool bos = true;
    for (const QString& s : oda) bos = bos && s.isEmpty();
    QString m = bos ? QStringLiteral("odasız") : oda.join(QStringLiteral(" / "));
    if (!yatak.isEmpty())
        m += QStringLiteral(", Yatak ") + yatak;
    if (!dolap.isEmpty())
        m += QStringLiteral(", Dolap ") + dolap;
    return m;
}

YerlesimDegisimi::Sonuc YerlesimDegisimi::kaydet(db::Database& v, const std::function<void(core::KayitPlani&)>& planiKur,
                                                 const core::DegisiklikSorucu& sor, QString* mesaj, int* hayir,
                                                 QList<qint64>* yazilan)
{
    if (mesaj) mesaj->clear();
    if (hayir) *hayir = 0;
    if (yazilan) yazilan->clear();
    for (int tur = 0; tur < kEnFazlaTur; ++tur) {
        // 1. Each student's placement as stored now, in one read, no lock.
        core::YuklenenDegerler karsilastirilan(yuklenen_.tablo(), yuklenen_.anahtarKolonlari());
        QList<int> yazilacak;
        QList<int> sorulan;
        QList<core::DegisenAlan> sorular;
        {
            db::Transaction okuma(v, db::Transaction::Read);
            for (int i = 0; i < ogrenciler_.size(); ++i) {
                const Ogrenci& o = ogrenciler_.at(i);
                if (!karsilastirilan.oku(v, {o.no})) {
                    if (o.halaGecerli)
                        continue;   // no longer anywhere, so not where the move starts either
                    if (mesaj) *mesaj = core::GitmisKayitMesaji(o.ad);
                    return Sonuc::Yazilmadi;
                }
                const QHash<QString, db::Value>& kayitli = *karsilastirilan.degerler({o.no});
                if (o.halaGecerli && !o.halaGecerli(kayitli))
                    continue;
                const QHash<QString, db::Value>* yuklu = yuklenen_.degerler({o.no});
                bool baskasi = false, yerinde = true;
                QHash<QString, db::Value> hedef;
                for (const core::YazilacakAlan& a : o.hedef) {
                    const db::Value simdi = Deger(kayitli, a.sutun);
                    if (yuklu && !core::AyniKayitliDeger(simdi, Deger(*yuklu, a.sutun)))
                        baskasi = true;
                    if (!core::AyniGorunen(simdi, a.deger))
                        yerinde = false;
                    hedef.insert(core::KucukAd(a.sutun), a.deger);
                }
                if (yerinde)
                    continue;   // stored already where the clerk wants him
                if (baskasi) {
                    // Another copy moved him since the load: his placement
                    // is asked about whole.
                    sorular.append({o.ad + QStringLiteral(": Yeri"), YerMetni(kayitli, o.hedef), YerMetni(hedef, o.hedef)});
                    sorulan << i;
                }
                yazilacak << i;
            }
            okuma.commit();
        }
        // 2. The question, with no transaction open; "Hayır" leaves those
        // students where the other copy put them.
        int kalan = 0;
        if (!sorular.isEmpty() && !(sor && sor(sorular))) {
            for (const int i : sorulan) yazilacak.removeOne(i);
            kalan = int(sorulan.size());
        }
        // 3. One plan: the caller's records, then the placements, each
        // written only while as compared, and checked whole inside the write.
        core::KayitPlani plan;
        if (planiKur) planiKur(plan);
        const int ilkYer = plan.boyut();
        QSet<QString> yerAlanlari;
        for (const int i : yazilacak) {
            const Ogrenci& o = ogrenciler_.at(i);
            QList<core::YazilacakAlan> alanlar = o.hedef;
            for (core::YazilacakAlan& a : alanlar) {
                a.ad = o.ad + QStringLiteral(": ") + (a.ad.isEmpty() ? a.sutun : a.ad);
                yerAlanlari.insert(a.ad);
            }
            plan.ekle({&karsilastirilan, {o.no}, alanlar, core::PlanKaydi::Duzenle, {}, o.ad});
        }
        plan.ekYazim([&](db::Database& d) {
            for (const int i : yazilacak) {
                const Ogrenci& o = ogrenciler_.at(i);
                // A placement cleared is stored empty (Null), also where the
                // row held only blanks, which the plan takes for the same.
                for (const core::YazilacakAlan& a : o.hedef)
                    if (a.deger.isNull())
                        d.execute(QStringLiteral("UPDATE [%1] SET [%2]=NULL WHERE %3 AND Trim([%2])=''")
                                      .arg(karsilastirilan.tablo(), a.sutun, karsilastirilan.anahtarKosulu()),
                                  {o.no}, db::FailOnError);
                db::Recordset rs = d.query(karsilastirilan.satirSorgusu(), {o.no});
                if (rs.eof())
                    throw YerlesimDegisti{};
                const QHash<QString, db::Value> satir = core::KucukAdlaSatir(rs);
                for (const core::YazilacakAlan& a : o.hedef)
                    if (!core::AyniGorunen(Deger(satir, a.sutun), a.deger))
                        throw YerlesimDegisti{};
            }
        });
        // A placement changed again after the compare above is compared (and
        // asked about) whole once more, never field by field.
        const core::DegisiklikSorucu planSorucu = [&](const QList<core::DegisenAlan>& alanlar) {
            for (const core::DegisenAlan& a : alanlar)
                if (yerAlanlari.contains(a.ad))
                    throw YerlesimDegisti{};
            return sor && sor(alanlar);
        };
        core::KayitSonucu s;
        try {
            s = plan.kaydet(v, planSorucu);
        } catch (const YerlesimDegisti&) {
            continue;
        }
        switch (s.tur) {
        case core::KayitSonucu::Kaydedildi:
        case core::KayitSonucu::Degismedi:
            if (hayir) *hayir = kalan + s.hayirIleKalan;
            if (yazilan && s.tur == core::KayitSonucu::Kaydedildi)
                for (const int i : yazilacak) yazilan->append(ogrenciler_.at(i).no);
            return s.tur == core::KayitSonucu::Kaydedildi ? Sonuc::Yazildi : Sonuc::Degismedi;
        case core::KayitSonucu::Gitmis:
            if (s.kayit >= ilkYer)
                continue;   // a student went after the compare: compared again, and named
            [[fallthrough]];
        case core::KayitSonucu::Eklenmis:
        case core::KayitSonucu::TekrarDegisti:
            if (mesaj) *mesaj = s.mesaj(plan);
            return Sonuc::Yazilmadi;
        }
    }
    if (mesaj) *mesaj = core::TekrarDegistiMesaji();
    return Sonuc::Yazilmadi;
}

}  // namespace rooms
