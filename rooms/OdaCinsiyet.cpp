#include "rooms/OdaCinsiyet.h"

namespace rooms {

QStringList OdaCinsiyet::Binalar()
{
    QStringList out;
    db::Recordset rs = v_.query(QStringLiteral("SELECT ODA_Bina_No FROM Oda WHERE ODA_Turu='Y' GROUP BY ODA_Bina_No"));
    for (; !rs.eof(); rs.moveNext()) out << core::Metin(rs.fields(0).value());
    return out;
}

QStringList OdaCinsiyet::Katlar(const QString& bina)
{
    QStringList out;
    if (bina.trimmed().isEmpty()) return out;
    db::Recordset rs = v_.query(
        QStringLiteral("SELECT ODA_Kat_No FROM Oda WHERE ODA_Bina_No=? AND ODA_Turu='Y' GROUP BY ODA_Kat_No"), {bina});
    for (; !rs.eof(); rs.moveNext()) out << core::Metin(rs.fields(0).value());
    return out;
}

namespace {

// The code a stored value shows as (an empty or unknown code: any gender).
int GorunenKod(const db::Value& v)
{
    const qint64 k = v.asInt();
    return (k >= 0 && k <= 2) ? int(k) : 0;
}

}  // namespace

std::vector<CinsiyetSatiri> OdaCinsiyet::Odalar(const QString& bina, const QString& kat)
{
    std::vector<CinsiyetSatiri> out;
    yuklenen_.temizle();
    if (bina.trimmed().isEmpty() || kat.trimmed().isEmpty()) return out;
    db::Transaction okuma(v_, db::Transaction::Read);
    // Each room with its identity: a room deleted and made again under its
    // number since is another room, never written in its place.
    static const QString sorgu =
        QStringLiteral("SELECT %1, ODA_Oda_No, ODA_Yatak_Sayisi, ODA_CINSIYET FROM Oda "
                       "WHERE ODA_Bina_No=? AND ODA_Kat_No=? AND ODA_Turu='Y' "
                       "GROUP BY ODA_Oda_No, ODA_Yatak_Sayisi, ODA_CINSIYET")
            .arg(core::YuklenenDegerler::KimlikSutunu(QStringLiteral("Oda")));
    db::Recordset rs = v_.query(sorgu, {bina, kat});
    for (; !rs.eof(); rs.moveNext()) {
        CinsiyetSatiri s;
        s.oda = core::Metin(rs.fields(1).value());
        s.yatak = rs.fields(2).asInt();
        s.kod = GorunenKod(rs.fields(3).value());
        yuklenen_.hatirla({bina, kat, s.oda}, rs);
        out.push_back(std::move(s));
    }
    return out;
}

bool OdaCinsiyet::Kaydet(const QString& bina, const QString& kat, const std::vector<CinsiyetSatiri>& satirlar,
                         const core::DegisiklikSorucu& sor, QString* mesaj)
{
    if (mesaj) mesaj->clear();
    core::KayitPlani plan;
    // A code left as the room showed it is not the user's change (a stored
    // empty code shows as any gender and stays empty); a room another copy
    // deleted is passed over.
    core::ListePlani liste(plan, yuklenen_, core::Politika::Atla(), [](const QString&, const db::Value& v) {
        const QString t = CinsiyetMetni(GorunenKod(v)).trimmed();
        return t.isEmpty() ? QStringLiteral("(boş)") : t;
    });
    for (const CinsiyetSatiri& s : satirlar) {
        const QString ad = s.oda + QStringLiteral(" nolu oda");
        liste.duzenle({bina, kat, s.oda}, {{QStringLiteral("ODA_CINSIYET"), s.kod, ad + QStringLiteral(", Öğrenci Cinsiyeti")}},
                      ad);
    }
    if (plan.bos()) return true;
    const core::KayitSonucu r = plan.kaydet(v_, sor);
    if (mesaj) {
        *mesaj = r.mesaj(plan);
        // Every change passed over (its room gone): nothing was written,
        // and the clerk is not left to think otherwise.
        if (r.tur == core::KayitSonucu::Degismedi && !r.atlananlar.isEmpty())
            *mesaj += QStringLiteral("\nHiçbir değişiklik kaydedilmedi.");
    }
    return r.kaydedildi();
}

}  // namespace rooms
