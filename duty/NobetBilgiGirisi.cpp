#include "duty/NobetBilgiGirisi.h"

#include "core/Tarih.h"
#include "rooms/OdaTablosu.h"

#include <QSet>

#include <algorithm>

namespace duty {

namespace {

constexpr QStringView kAyniNobet =
    u"Aynı tarih, nöbet yeri ve nöbetçi başka bir satırda da var; bu satır kaydedilmedi.";

QDate FiltreTarihi(const QString& metin)
{
    const QString t = metin.trimmed();
    return core::TarihKontrol(t) ? core::TarihOku(t) : QDate();
}

db::Params AnahtarParametreleri(const NobetAnahtari& a)
{
    return {a.tarih, a.tur, a.nobetNo, a.no};
}

// Adds the key to the keys seen; false when it was there already.
bool Tek(QSet<QString>& gorulen, const NobetAnahtari& a)
{
    const QString imza = core::YuklenenDegerler::imza(AnahtarParametreleri(a));
    if (gorulen.contains(imza))
        return false;
    gorulen.insert(imza);
    return true;
}

// A date typed as "dd.mm.yyyy" exactly, read without the general date
// parser; an invalid date for any other text.
QDate TamTarih(QStringView t)
{
    if (t.size() != 10 || t[2] != u'.' || t[5] != u'.')
        return {};
    int parca[3] = {0, 0, 0};
    const int bas[3] = {0, 3, 6}, uzunluk[3] = {2, 2, 4};
    for (int p = 0; p < 3; ++p)
        for (int j = bas[p]; j < bas[p] + uzunluk[p]; ++j) {
            if (t[j] < u'0' || t[j] > u'9')
                return {};
            parca[p] = parca[p] * 10 + (t[j].unicode() - u'0');
        }
    return QDate(parca[2], parca[1], parca[0]);
}

// Whether a number's text is its plain digits, as the list writes it.
bool SayiMetni(QStringView t, qint64 sayi)
{
    if (t.isEmpty() || t.size() > 9 || (t.size() > 1 && t[0] == u'0'))
        return false;
    qint64 n = 0;
    for (const QChar c : t) {
        if (c < u'0' || c > u'9')
            return false;
        n = n * 10 + (c.unicode() - u'0');
    }
    return n == sayi;
}

// Whether a listed row stands as it was listed: its key, and its staff kind
// and hours as loaded (compared as the save compares a loaded field). Such
// a row holds nothing of the clerk's: it is neither checked nor read again.
bool ListelendigiGibi(const NobetGridSatiri& s, const core::YuklenenDegerler& hafiza)
{
    if (!s.yuklenen)
        return false;
    const NobetAnahtari& a = *s.yuklenen;
    if (GridTurHarfi(s.tur) != a.tur || !SayiMetni(s.no, a.no) || !SayiMetni(s.nobetNo, a.nobetNo)
        || TamTarih(s.tarih) != a.tarih || !a.tarih.isValid())
        return false;
    const QHash<QString, db::Value>* yuklu = hafiza.degerler(AnahtarParametreleri(a));
    if (!yuklu)
        return false;
    const auto saat = yuklu->constFind(QStringLiteral("gr_nobetsaati"));
    const auto tip = yuklu->constFind(QStringLiteral("gr_gorevlituru"));
    if (saat == yuklu->constEnd() || tip == yuklu->constEnd())
        return false;
    const int gorevliTuru = a.tur == kGorevliHarfi ? std::clamp(s.gorevliTipi, 0, 2) : 0;
    const QStringView saatMetni = s.saat;
    bool sayi = !saatMetni.isEmpty() && saatMetni.size() <= 3;
    int n = 0;
    for (const QChar c : saatMetni) {
        sayi = sayi && c >= u'0' && c <= u'9';
        n = n * 10 + (c.unicode() - u'0');
    }
    if (!sayi || (saatMetni.size() > 1 && saatMetni[0] == u'0') || n > 255)
        return false;
    return core::AyniGorunen(*tip, db::Value(gorevliTuru)) && core::AyniGorunen(*saat, db::Value(n));
}

}  // namespace

QStringList NobetTarihleri(db::Database& v)
{
    QStringList tarihler;
    db::Recordset rs = v.query(QStringLiteral("SELECT GR_Tarih FROM Nobet GROUP BY GR_Tarih ORDER BY GR_Tarih"));
    for (; !rs.eof(); rs.moveNext())
        tarihler << core::TarihMetni(rs.fields("GR_Tarih").asDate());
    return tarihler;
}

QList<NobetListeSatiri> NobetListesi(db::Database& v, const NobetListeFiltresi& f, core::YuklenenDegerler* hafiza)
{
    QString sql = QStringLiteral(
        "SELECT N.GR_Tarih, N.GR_Turu, N.GR_Nobet_No, N.GR_No, N.GR_GorevliTuru, N.GR_NobetSaati, GY.GY_Adi, "
        "G.G_Adi, G.G_Soyadi, O.Ogr_Adi, O.Ogr_Soyadi "
        "FROM ((Nobet N INNER JOIN NobetZaman NZ ON N.GR_Nobet_No=NZ.NB_No) "
        "INNER JOIN GorevYeri GY ON NZ.NB_Yeri_No=GY.GY_No) "
        "LEFT JOIN Gorevli G ON (N.GR_Turu='G' AND G.G_Sicil_No=N.GR_No) "
        "LEFT JOIN OgrenciGenel O ON (N.GR_Turu='O' AND O.Ogr_Konaklik_No=N.GR_No) WHERE 1=1");
    db::Params p;
    if (const QDate d = FiltreTarihi(f.basTarih); d.isValid()) {
        sql += QStringLiteral(" AND N.GR_Tarih>=?");
        p.push_back(d);
    }
    if (const QDate d = FiltreTarihi(f.bitTarih); d.isValid()) {
        sql += QStringLiteral(" AND N.GR_Tarih<=?");
        p.push_back(d);
    }
    if (f.tur == kGorevliMetni)
        sql += QStringLiteral(" AND N.GR_Turu='G'");
    else if (f.tur == kOgrenciMetni)
        sql += QStringLiteral(" AND N.GR_Turu='O'");
    if (f.no) {
        sql += QStringLiteral(" AND N.GR_No=?");
        p.push_back(*f.no);
    }
    sql += QStringLiteral(" ORDER BY N.GR_Tarih");
    QList<NobetListeSatiri> liste;
    db::Recordset rs = v.query(sql, p);
    for (; !rs.eof(); rs.moveNext()) {
        NobetListeSatiri s;
        s.anahtar = {rs.fields("GR_Tarih").asDate(), core::Metin(rs.fields("GR_Turu").value()),
                     rs.fields("GR_Nobet_No").asInt(), rs.fields("GR_No").asInt()};
        const bool gorevli = s.anahtar.tur == kGorevliHarfi;
        s.adi = core::Metin(rs.fields(gorevli ? "G_Adi" : "Ogr_Adi").value());
        s.soyadi = core::Metin(rs.fields(gorevli ? "G_Soyadi" : "Ogr_Soyadi").value());
        s.yerAdi = core::Metin(rs.fields("GY_Adi").value());
        s.gorevliTuru = int(rs.fields("GR_GorevliTuru").asInt());
        s.saat = int(rs.fields("GR_NobetSaati").asInt());
        if (hafiza)
            hafiza->hatirla(AnahtarParametreleri(s.anahtar),
                            {{QStringLiteral("GR_GorevliTuru"), rs.fields("GR_GorevliTuru").value()},
                             {QStringLiteral("GR_NobetSaati"), rs.fields("GR_NobetSaati").value()}});
        liste << s;
    }
    return liste;
}

std::optional<std::pair<QString, QString>> NobetciAdlari(db::Database& v, const QString& turMetni, qint64 no)
{
    db::Recordset rs =
        GridTurHarfi(turMetni) == kGorevliHarfi
            ? v.query(QStringLiteral("SELECT G_Adi AS A, G_Soyadi AS S FROM Gorevli WHERE G_Sicil_No=?"), {no})
            : v.query(QStringLiteral("SELECT Ogr_Adi AS A, Ogr_Soyadi AS S FROM OgrenciGenel WHERE Ogr_Konaklik_No=?"),
                      {no});
    if (rs.eof())
        return std::nullopt;
    return std::pair{core::Metin(rs.fields("A").value()), core::Metin(rs.fields("S").value())};
}

QString NobetYeriAdi(db::Database& v, qint64 nobetNo)
{
    return core::Metin(v.scalar(QStringLiteral("SELECT GY.GY_Adi FROM NobetZaman NZ INNER JOIN GorevYeri GY "
                                                "ON NZ.NB_Yeri_No=GY.GY_No WHERE NZ.NB_No=?"),
                                 {nobetNo}));
}

QString GridTurHarfi(const QString& turMetni)
{
    return turMetni.trimmed() == kGorevliMetni ? kGorevliHarfi.toString() : kOgrenciHarfi.toString();
}

bool NobetGridSatiri::bos() const
{
    return tur.trimmed().isEmpty() && tarih.trimmed().isEmpty() && no.trimmed().isEmpty()
           && nobetNo.trimmed().isEmpty() && saat.trimmed().isEmpty() && gorevliTipi == 0 && !yuklenen;
}

NobetGridKayitSonucu NobetSatirlariniKaydet(db::Database& v, const QList<NobetGridSatiri>& satirlar,
                                           const QString& ogretimYili, core::YuklenenDegerler* yuklenen,
                                           const core::DegisiklikSorucu& sor)
{
    NobetGridKayitSonucu sonuc;
    struct Hazir {
        int indis;
        NobetAnahtari anahtar;
        int gorevliTuru;
        int saat;
        std::optional<NobetAnahtari> yuklenen;
    };
    QList<Hazir> hazir;
    int birakilan = 0;      // rows left as listed
    {
        db::Transaction okuma(v, db::Transaction::Read);
        QSet<QString> anahtarlar;
        for (int i = 0; i < satirlar.size(); ++i) {
            const NobetGridSatiri& s = satirlar[i];
            if (s.bos())
                continue;
            auto red = [&](const QString& metin) { sonuc.reddedilen.append({i, metin}); };
            // A row the clerk left as listed keeps its duty (no other row
            // may take its key) and is neither checked nor saved.
            if (yuklenen && ListelendigiGibi(s, *yuklenen)) {
                if (Tek(anahtarlar, *s.yuklenen))
                    ++birakilan;
                else
                    red(kAyniNobet.toString());
                continue;
            }
            if (const std::optional<Ret> r = TarihReddi(s.tarih.trimmed(), ogretimYili)) {
                red(QStringLiteral("\"Nöbet Tarihi\": ") + r->metin);
                continue;
            }
            const std::optional<qint32> no = NobetciNoOku(s.no);
            if (!no) {
                red(QStringLiteral("\"Nöbetçinin Numarası\" alanına yalnız rakamlardan oluşan bir numara giriniz."));
                continue;
            }
            const std::optional<qint32> nobetNo = NobetciNoOku(s.nobetNo);
            if (!nobetNo) {
                red(QStringLiteral("\"Nöbet Yeri No\" alanına yalnız rakamlardan oluşan bir numara giriniz."));
                continue;
            }
            const std::optional<int> saat = NobetSaatiOku(s.saat);
            if (!saat) {
                red(kSaatHatasi.toString());
                continue;
            }
            if (!NobetciAdlari(v, s.tur, *no)) {
                red(QStringLiteral("\"Nöbetçinin Numarası\": %1 numaralı %2 kayıtlı değil.")
                        .arg(*no)
                        .arg(GridTurHarfi(s.tur) == kGorevliHarfi ? QStringLiteral("görevli")
                                                                  : QStringLiteral("öğrenci")));
                continue;
            }
            const QString tur = GridTurHarfi(s.tur);
            const QString tarih = s.tarih.trimmed();
            QDate gun = TamTarih(tarih);
            if (!gun.isValid())
                gun = core::TarihOku(tarih);
            const NobetAnahtari a{gun, tur, *nobetNo, *no};
            // Two rows of one save cannot both be the same duty.
            if (!Tek(anahtarlar, a)) {
                red(kAyniNobet.toString());
                continue;
            }
            const int gorevliTuru = tur == kGorevliHarfi ? std::clamp(s.gorevliTipi, 0, 2) : 0;
            hazir.append({i, a, gorevliTuru, *saat, s.yuklenen});
        }
    }
    if (hazir.isEmpty()) {
        sonuc.kaydedilen = birakilan;
        return sonuc;
    }

    // Each row is one record of the one save of loaded records: a listed
    // row edits the duty it was loaded from (moved to its new key when its
    // date, holder or slot changed, rows of one save trading keys freely),
    // a typed row adds one. Only what the clerk changed is written; what
    // another copy changed on the same duty is asked about; a listed duty
    // another copy deleted is not added back, and a duty another copy
    // stored is never written over unasked.
    core::YuklenenDegerler bos = NobetHafizasi();
    core::YuklenenDegerler& hafiza = yuklenen ? *yuklenen : bos;
    core::KayitPlani plan;
    for (const Hazir& h : hazir) {
        const QString satir = QStringLiteral("%1. satırdaki nöbet").arg(h.indis + 1);
        const db::Params yeni{h.anahtar.tarih, h.anahtar.tur, h.anahtar.nobetNo, h.anahtar.no};
        core::PlanKaydi k{&hafiza, h.yuklenen ? AnahtarParametreleri(*h.yuklenen) : yeni,
                          {{QStringLiteral("GR_GorevliTuru"), h.gorevliTuru, satir + QStringLiteral(": görevli tipi")},
                           {QStringLiteral("GR_NobetSaati"), h.saat, satir + QStringLiteral(": kaç saat")}},
                          h.yuklenen ? core::PlanKaydi::Duzenle : core::PlanKaydi::Ekle, {}, satir};
        if (h.yuklenen && !(*h.yuklenen == h.anahtar))
            k.yeniAnahtar = yeni;
        // One duty deleted elsewhere does not hold the others; a duty of the
        // key stored elsewhere is asked about, never written over unasked.
        k.politika = core::Politika::AtlaSor();
        plan.ekle(std::move(k));
    }
    const core::KayitSonucu s = plan.kaydet(v, sor);
    if (s.tur == core::KayitSonucu::TekrarDegisti) {
        for (const Hazir& h : hazir)
            sonuc.reddedilen.append({h.indis, core::TekrarDegistiMesaji()});
    } else {
        sonuc.kaydedilen = birakilan;
        const QSet<int> atlanan(s.atlananlar.cbegin(), s.atlananlar.cend());
        for (int i = 0; i < hazir.size(); ++i) {
            if (atlanan.contains(i))
                sonuc.reddedilen.append({hazir[i].indis, QStringLiteral("Bu nöbet, listelendikten sonra başka bir "
                                                                        "yerden silinmiş; geri eklenmedi.")});
            else
                ++sonuc.kaydedilen;
        }
        sonuc.hayirIleKalan = s.hayirIleKalan;
    }
    std::sort(sonuc.reddedilen.begin(), sonuc.reddedilen.end(),
              [](const NobetSatirReddi& a, const NobetSatirReddi& b) { return a.indis < b.indis; });
    return sonuc;
}

int NobetAnahtarSil(db::Database& v, const NobetAnahtari& a)
{
    return int(v.execute(QStringLiteral("DELETE FROM Nobet WHERE GR_Tarih=? AND GR_Turu=? AND GR_Nobet_No=? AND GR_No=?"),
                         {a.tarih, a.tur, a.nobetNo, a.no}, db::FailOnError));
}

}  // namespace duty
