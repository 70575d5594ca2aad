#include "duty/NobetBilgiGirisi.h"

#include "core/Tarih.h"
#include "rooms/OdaTablosu.h"

namespace duty {

namespace {

QDate FiltreTarihi(const QString& metin)
{
    const QString t = metin.trimmed();
    return core::TarihKontrol(t) ? core::TarihOku(t) : QDate();
}

bool AnahtarVar(db::Database& v, const NobetAnahtari& a)
{
    return !v.scalar(QStringLiteral("SELECT GR_No FROM Nobet WHERE GR_Tarih=? AND GR_Turu=? AND GR_Nobet_No=? AND GR_No=?"),
                     {a.tarih, a.tur, a.nobetNo, a.no})
                .isNull();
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

QList<NobetListeSatiri> NobetListesi(db::Database& v, const NobetListeFiltresi& f)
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
        s.anahtar = {rs.fields("GR_Tarih").asDate(), rooms::Metin(rs.fields("GR_Turu").value()),
                     rs.fields("GR_Nobet_No").asInt(), rs.fields("GR_No").asInt()};
        const bool gorevli = s.anahtar.tur == kGorevliHarfi;
        s.adi = rooms::Metin(rs.fields(gorevli ? "G_Adi" : "Ogr_Adi").value());
        s.soyadi = rooms::Metin(rs.fields(gorevli ? "G_Soyadi" : "Ogr_Soyadi").value());
        s.yerAdi = rooms::Metin(rs.fields("GY_Adi").value());
        s.gorevliTuru = int(rs.fields("GR_GorevliTuru").asInt());
        s.saat = int(rs.fields("GR_NobetSaati").asInt());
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
    return std::pair{rooms::Metin(rs.fields("A").value()), rooms::Metin(rs.fields("S").value())};
}

QString NobetYeriAdi(db::Database& v, qint64 nobetNo)
{
    return rooms::Metin(v.scalar(QStringLiteral("SELECT GY.GY_Adi FROM NobetZaman NZ INNER JOIN GorevYeri GY "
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
                                           const QString& ogretimYili)
{
    NobetGridKayitSonucu sonuc;
    struct Hazir {
        NobetAnahtari anahtar;
        int gorevliTuru;
        int saat;
        std::optional<NobetAnahtari> yuklenen;
    };
    QList<Hazir> hazir;
    {
        db::Transaction okuma(v, db::Transaction::Read);
        for (int i = 0; i < satirlar.size(); ++i) {
            const NobetGridSatiri& s = satirlar[i];
            if (s.bos())
                continue;
            auto red = [&](const QString& metin) { sonuc.reddedilen.append({i, metin}); };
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
            const int gorevliTuru = tur == kGorevliHarfi ? std::clamp(s.gorevliTipi, 0, 2) : 0;
            hazir.append({{core::TarihOku(s.tarih.trimmed()), tur, *nobetNo, *no}, gorevliTuru, *saat, s.yuklenen});
        }
    }
    if (hazir.isEmpty())
        return sonuc;
    db::Transaction tx(v);
    // Every listed row whose key changes is first set aside under a key of
    // its own, so that a row moving onto the key another row of the same
    // save is moving off (two holders swapped, holders shifted down a slot)
    // finds that duty gone rather than taking it over.
    const QString kenar = QStringLiteral("#");
    QList<bool> kenarda(hazir.size(), false);
    for (int i = 0; i < hazir.size(); ++i) {
        const Hazir& h = hazir[i];
        if (!h.yuklenen || *h.yuklenen == h.anahtar || !AnahtarVar(v, *h.yuklenen))
            continue;
        const NobetAnahtari& y = *h.yuklenen;
        v.execute(QStringLiteral("UPDATE Nobet SET GR_Turu=?, GR_No=? WHERE GR_Tarih=? AND GR_Turu=? AND GR_Nobet_No=? "
                                 "AND GR_No=?"),
                  {kenar, i, y.tarih, y.tur, y.nobetNo, y.no}, db::FailOnError);
        kenarda[i] = true;
    }
    for (int i = 0; i < hazir.size(); ++i) {
        const Hazir& h = hazir[i];
        const NobetAnahtari& a = h.anahtar;
        const db::Params degerler = {h.gorevliTuru, h.saat, a.tarih, a.tur, a.nobetNo, a.no};
        const QString guncelle = QStringLiteral(
            "UPDATE Nobet SET GR_GorevliTuru=?, GR_NobetSaati=? WHERE GR_Tarih=? AND GR_Turu=? AND GR_Nobet_No=? AND GR_No=?");
        if (kenarda[i]) {
            const NobetAnahtari y{h.yuklenen->tarih, kenar, h.yuklenen->nobetNo, i};
            if (AnahtarVar(v, a)) {
                // The new key is stored already: that duty takes the values
                // and the one the row was loaded from goes.
                v.execute(guncelle, degerler, db::FailOnError);
                NobetAnahtarSil(v, y);
            } else {
                v.execute(QStringLiteral("UPDATE Nobet SET GR_Tarih=?, GR_Turu=?, GR_Nobet_No=?, GR_No=?, GR_GorevliTuru=?, "
                                         "GR_NobetSaati=? WHERE GR_Tarih=? AND GR_Turu=? AND GR_Nobet_No=? AND GR_No=?"),
                          {a.tarih, a.tur, a.nobetNo, a.no, h.gorevliTuru, h.saat, y.tarih, y.tur, y.nobetNo, y.no},
                          db::FailOnError);
            }
        } else if (AnahtarVar(v, a)) {
            v.execute(guncelle, degerler, db::FailOnError);
        } else {
            v.execute(QStringLiteral("INSERT INTO Nobet (GR_Tarih, GR_Turu, GR_Nobet_No, GR_No, GR_GorevliTuru, "
                                     "GR_NobetSaati) VALUES (?,?,?,?,?,?)"),
                      {a.tarih, a.tur, a.nobetNo, a.no, h.gorevliTuru, h.saat}, db::FailOnError);
        }
        ++sonuc.kaydedilen;
    }
    tx.commit();
    return sonuc;
}

int NobetAnahtarSil(db::Database& v, const NobetAnahtari& a)
{
    return int(v.execute(QStringLiteral("DELETE FROM Nobet WHERE GR_Tarih=? AND GR_Turu=? AND GR_Nobet_No=? AND GR_No=?"),
                         {a.tarih, a.tur, a.nobetNo, a.no}, db::FailOnError));
}

}  // namespace duty
