#include "rooms/OdaCinsiyet.h"

namespace rooms {

QStringList OdaCinsiyet::Binalar()
{
    QStringList out;
    db::Recordset rs = v_.query(QStringLiteral("SELECT ODA_Bina_No FROM Oda WHERE ODA_Turu='Y' GROUP BY ODA_Bina_No"));
    for (; !rs.eof(); rs.moveNext()) out << Metin(rs.fields(0).value());
    return out;
}

QStringList OdaCinsiyet::Katlar(const QString& bina)
{
    QStringList out;
    if (bina.trimmed().isEmpty()) return out;
    db::Recordset rs = v_.query(
        QStringLiteral("SELECT ODA_Kat_No FROM Oda WHERE ODA_Bina_No=? AND ODA_Turu='Y' GROUP BY ODA_Kat_No"), {bina});
    for (; !rs.eof(); rs.moveNext()) out << Metin(rs.fields(0).value());
    return out;
}

std::vector<CinsiyetSatiri> OdaCinsiyet::Odalar(const QString& bina, const QString& kat)
{
    std::vector<CinsiyetSatiri> out;
    if (bina.trimmed().isEmpty() || kat.trimmed().isEmpty()) return out;
    db::Recordset rs = v_.query(QStringLiteral("SELECT ODA_Oda_No, ODA_Yatak_Sayisi, ODA_CINSIYET FROM Oda "
                                               "WHERE ODA_Bina_No=? AND ODA_Kat_No=? AND ODA_Turu='Y' "
                                               "GROUP BY ODA_Oda_No, ODA_Yatak_Sayisi, ODA_CINSIYET"),
                                {bina, kat});
    for (; !rs.eof(); rs.moveNext()) {
        CinsiyetSatiri s;
        s.oda = Metin(rs.fields(0).value());
        s.yatak = rs.fields(1).asInt();
        const qint64 k = rs.fields(2).asInt();
        s.kod = (k >= 0 && k <= 2) ? int(k) : 0;
        out.push_back(std::move(s));
    }
    return out;
}

void OdaCinsiyet::Kaydet(const QString& bina, const QString& kat, const std::vector<CinsiyetSatiri>& satirlar)
{
    db::Transaction tx(v_);
    for (const CinsiyetSatiri& s : satirlar)
        v_.execute(QStringLiteral("UPDATE Oda SET ODA_CINSIYET=? WHERE ODA_Bina_No=? AND ODA_Kat_No=? AND ODA_Oda_No=?"),
                   {s.kod, bina, kat, s.oda}, db::FailOnError);
    tx.commit();
}

}  // namespace rooms
