#include "duty/NobetBilgiGirisi.h"

#include "core/Tarih.h"
#include "rooms/OdaTablosu.h"

#include <QSet>

#include <algorithm>
#include <limits>

namespace duty {

// A key as a set of the save's rows holds it: the same key twice is one.
static size_t qHash(const NobetAnahtari& a, size_t tohum = 0)
{
    return qHashMulti(tohum, a.tarih, a.tur, a.nobetNo, a.no);
}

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
bool Tek(QSet<NobetAnahtari>& gorulen, const NobetAnahtari& a)
{
    const qsizetype once = gorulen.size();
    gorulen.insert(a);
    return gorulen.size() != once;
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

// What a row holds, read without a word said: nothing when a field does
// not read (the checks below then say which).
struct OkunanSatir {
    NobetAnahtari anahtar;
    int gorevliTuru = 0;
    int saat = 0;
};

// A number as the list writes it (plain digits, no leading zero, not 0)
// read at once; any other text through `oku`, the field's own reader.
template <typename T, typename Okuyucu>
std::optional<T> SayiAlani(const QString& metin, qint64 enFazla, Okuyucu oku)
{
    const QStringView t = metin;
    bool sade = !t.isEmpty() && t.size() <= 9 && t[0] != u'0';
    qint64 n = 0;
    for (qsizetype i = 0; sade && i < t.size(); ++i) {
        sade = t[i] >= u'0' && t[i] <= u'9';
        n = n * 10 + (t[i].unicode() - u'0');
    }
    if (sade && n <= enFazla)
        return T(n);
    return oku(metin);
}

std::optional<OkunanSatir> SatiriOku(const NobetGridSatiri& s)
{
    QDate gun = TamTarih(s.tarih);
    if (!gun.isValid()) {
        const QString tarih = s.tarih.trimmed();
        gun = TamTarih(tarih);
        if (!gun.isValid() && core::TarihKontrol(tarih))
            gun = core::TarihOku(tarih);
    }
    const std::optional<qint32> no = SayiAlani<qint32>(s.no, std::numeric_limits<qint32>::max(), NobetciNoOku);
    const std::optional<qint32> nobetNo =
        SayiAlani<qint32>(s.nobetNo, std::numeric_limits<qint32>::max(), NobetciNoOku);
    const std::optional<int> saat = SayiAlani<int>(s.saat, 255, NobetSaatiOku);
    if (!gun.isValid() || !no || !nobetNo || !saat)
        return std::nullopt;
    const QString tur = GridTurHarfi(s.tur);
    return OkunanSatir{{gun, tur, *nobetNo, *no}, tur == kGorevliHarfi ? std::clamp(s.gorevliTipi, 0, 2) : 0, *saat};
}

// The fields of a row; `satir` names them for a question (empty: not named,
// for the look whether the row is left as listed).
QList<core::YazilacakAlan> Alanlar(const OkunanSatir& o, const QString& satir = QString())
{
    return {{QStringLiteral("GR_GorevliTuru"), o.gorevliTuru,
             satir.isEmpty() ? QString() : satir + QStringLiteral(": görevli tipi")},
            {QStringLiteral("GR_NobetSaati"), o.saat, satir.isEmpty() ? QString() : satir + QStringLiteral(": kaç saat")}};
}

// A duty's staff kind and hours as the grid shows them: a number, Null as 0,
// a staff kind past the list as its last item.
QString NobetGorunumu(const QString& sutun, const db::Value& d)
{
    const qint64 n = d.isNull() ? 0 : d.asInt();
    if (sutun.compare(QLatin1String("GR_GorevliTuru"), Qt::CaseInsensitive) == 0)
        return QString::number(std::clamp<qint64>(n, 0, 2));
    return QString::number(n);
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
    // Each duty with its identity (column 0): one another copy deletes and
    // makes again under the same key is another duty to the save.
    QString sql = QStringLiteral(
        "SELECT %1, N.GR_Tarih, N.GR_Turu, N.GR_Nobet_No, N.GR_No, N.GR_GorevliTuru, N.GR_NobetSaati, GY.GY_Adi, "
        "G.G_Adi, G.G_Soyadi, O.Ogr_Adi, O.Ogr_Soyadi "
        "FROM ((Nobet N INNER JOIN NobetZaman NZ ON N.GR_Nobet_No=NZ.NB_No) "
        "INNER JOIN GorevYeri GY ON NZ.NB_Yeri_No=GY.GY_No) "
        "LEFT JOIN Gorevli G ON (N.GR_Turu='G' AND G.G_Sicil_No=N.GR_No) "
        "LEFT JOIN OgrenciGenel O ON (N.GR_Turu='O' AND O.Ogr_Konaklik_No=N.GR_No) WHERE 1=1")
                      .arg(core::YuklenenDegerler::KimlikSutunu(QStringLiteral("N")));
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
    // The columns by their place in the query above: a list of thousands of
    // duties looks up no name per row. The loaded values are kept under the
    // lower-case names the save looks them up by (the very texts it finds
    // them by, made once).
    enum { kKimlik, kTarih, kTur, kNobetNo, kNo, kGorevliTuru, kSaat, kYerAdi, kGAdi, kGSoyadi, kOAdi, kOSoyadi };
    const QString gorevliTuruAdi = core::KucukAd(QStringLiteral("GR_GorevliTuru"));
    const QString saatAdi = core::KucukAd(QStringLiteral("GR_NobetSaati"));
    db::Recordset rs = v.query(sql, p);
    for (; !rs.eof(); rs.moveNext()) {
        NobetListeSatiri s;
        s.anahtar = {rs.fields(kTarih).asDate(), core::Metin(rs.fields(kTur).value()), rs.fields(kNobetNo).asInt(),
                     rs.fields(kNo).asInt()};
        const bool gorevli = s.anahtar.tur == kGorevliHarfi;
        s.adi = core::Metin(rs.fields(gorevli ? kGAdi : kOAdi).value());
        s.soyadi = core::Metin(rs.fields(gorevli ? kGSoyadi : kOSoyadi).value());
        s.yerAdi = core::Metin(rs.fields(kYerAdi).value());
        s.gorevliTuru = int(rs.fields(kGorevliTuru).asInt());
        s.saat = int(rs.fields(kSaat).asInt());
        if (hafiza)
            hafiza->hatirla(AnahtarParametreleri(s.anahtar),
                            {{gorevliTuruAdi, rs.fields(kGorevliTuru).value()}, {saatAdi, rs.fields(kSaat).value()}},
                            rs.fields(kKimlik).asInt());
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
    // Each row that passes its checks is one record of the one save of
    // loaded records: a listed row edits the duty it was loaded from (moved
    // to its new key when its date, holder or slot changed, rows of one save
    // trading keys freely), a typed row adds one. Only what the clerk changed
    // is written; what another copy changed on the same duty is asked about;
    // a listed duty another copy deleted is not added back (its row is passed
    // over, the others saved), and a duty another copy stored is never
    // written over unasked.
    core::YuklenenDegerler bos = NobetHafizasi();
    core::YuklenenDegerler& hafiza = yuklenen ? *yuklenen : bos;
    core::KayitPlani plan;
    core::ListePlani liste(plan, hafiza, core::Politika::AtlaSor(), NobetGorunumu);
    QList<int> kayitSatiri;     // the grid row of each record of the plan
    int birakilan = 0;          // rows left as listed: stored as they are
    {
        db::Transaction okuma(v, db::Transaction::Read);
        QSet<NobetAnahtari> anahtarlar;
        QHash<qint64, bool> nobetciVar[2];     // holder number → stored, for students [0] and staff [1]
        for (int i = 0; i < satirlar.size(); ++i) {
            const NobetGridSatiri& s = satirlar[i];
            if (s.bos())
                continue;
            auto red = [&](const QString& metin) { sonuc.reddedilen.append({i, metin}); };
            const std::optional<OkunanSatir> okunan = SatiriOku(s);
            const std::optional<db::Params> yukluAnahtar =
                s.yuklenen ? std::optional(AnahtarParametreleri(*s.yuklenen)) : std::nullopt;
            // A row the clerk left as listed keeps its duty (no other row may
            // take its key) and is neither checked nor saved.
            if (okunan && yukluAnahtar && okunan->anahtar == *s.yuklenen
                && liste.birakilmis(*yukluAnahtar, Alanlar(*okunan))) {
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
            if (!NobetciNoOku(s.no)) {
                red(QStringLiteral("\"Nöbetçinin Numarası\" alanına yalnız rakamlardan oluşan bir numara giriniz."));
                continue;
            }
            if (!NobetciNoOku(s.nobetNo)) {
                red(QStringLiteral("\"Nöbet Yeri No\" alanına yalnız rakamlardan oluşan bir numara giriniz."));
                continue;
            }
            if (!NobetSaatiOku(s.saat)) {
                red(kSaatHatasi.toString());
                continue;
            }
            Q_ASSERT(okunan);
            const NobetAnahtari& a = okunan->anahtar;
            // A holder is looked up once a save: a grid holds the same
            // few staff on many days.
            const bool gorevli = a.tur == kGorevliHarfi;
            auto bilinen = nobetciVar[gorevli].constFind(a.no);
            if (bilinen == nobetciVar[gorevli].constEnd())
                bilinen = nobetciVar[gorevli].insert(a.no, NobetciAdlari(v, s.tur, a.no).has_value());
            if (!*bilinen) {
                red(QStringLiteral("\"Nöbetçinin Numarası\": %1 numaralı %2 kayıtlı değil.")
                        .arg(a.no)
                        .arg(a.tur == kGorevliHarfi ? QStringLiteral("görevli") : QStringLiteral("öğrenci")));
                continue;
            }
            // Two rows of one save cannot both be the same duty.
            if (!Tek(anahtarlar, a)) {
                red(kAyniNobet.toString());
                continue;
            }
            const QString satir = QStringLiteral("%1. satırdaki nöbet").arg(i + 1);
            // One duty deleted elsewhere does not hold the others; a duty of
            // the key stored elsewhere is asked about, never written over
            // unasked (the list's policy).
            const int k = !yukluAnahtar ? liste.ekle(AnahtarParametreleri(a), Alanlar(*okunan, satir), satir)
                          : a == *s.yuklenen
                              ? liste.duzenle(*yukluAnahtar, Alanlar(*okunan, satir), satir)
                              : liste.tasi(*yukluAnahtar, AnahtarParametreleri(a), Alanlar(*okunan, satir), satir);
            if (k < 0) {
                ++birakilan;    // nothing of the clerk's in it after all
                continue;
            }
            Q_ASSERT(k == kayitSatiri.size());
            kayitSatiri.append(i);
        }
    }
    sonuc.kaydedilen = birakilan;
    if (!plan.bos()) {
        const core::KayitSonucu s = plan.kaydet(v, sor);
        sonuc.mesaj = s.mesaj(plan);
        sonuc.hayirIleKalan = s.hayirIleKalan;
        if (!s.kaydedildi()) {
            // Nothing written: every row of the plan stays, still to be saved.
            sonuc.kaydedilen = 0;
            for (const int satir : kayitSatiri)
                sonuc.reddedilen.append(NobetSatirReddi{satir, QString()});
        } else {
            for (const int k : s.atlananlar)
                sonuc.reddedilen.append(NobetSatirReddi{kayitSatiri.at(k), QString(), !s.eklenmisler.contains(k)});
            sonuc.kaydedilen += plan.boyut() - int(s.atlananlar.size());
        }
    }
    std::sort(sonuc.reddedilen.begin(), sonuc.reddedilen.end(),
              [](const NobetSatirReddi& a, const NobetSatirReddi& b) { return a.indis < b.indis; });
    return sonuc;
}

core::PlanKaydi NobetSilmeKaydi(core::YuklenenDegerler& hafiza, const NobetAnahtari& a, const QString& ad)
{
    return {&hafiza, AnahtarParametreleri(a), Alanlar({a, 0, 0}, ad), core::PlanKaydi::Sil, NobetGorunumu, ad};
}

int NobetAnahtarSil(db::Database& v, const NobetAnahtari& a)
{
    return int(v.execute(QStringLiteral("DELETE FROM Nobet WHERE GR_Tarih=? AND GR_Turu=? AND GR_Nobet_No=? AND GR_No=?"),
                         {a.tarih, a.tur, a.nobetNo, a.no}, db::FailOnError));
}

}  // namespace duty
