/*
 * Translates between the codes stored for a room and the texts on the screens, counts who uses a
 * room, and reads its label or one student's placement. The functions keep no state of their own,
 * and their queries only read. OdaTanimlama fills its room rows from the sort key and the
 * occupancy counts, and its in-use check from OdaKullanimiOku. Room keys are bound as given, so
 * trimming them is up to the caller.
 */
#include "rooms/OdaTablosu.h"

#include "core/Oturum.h"
#include "core/YerEtiketi.h"
#include "platform/sys/PathResolver.h"

#include <QFileInfo>

namespace rooms {

QString TurMetni(const QString& kod)
{
    // Blanks around the code are dropped but case counts: " E " gives ETÜT SALONU, "e" falls
    // through to YATAKHANE.
    const QString k = kod.trimmed();
    if (k == QLatin1String("E")) return kEtutSalonu;
    if (k == QLatin1String("D")) return kDiger;
    return kYatakhane;
}

QString KisaTurMetni(const QString& kod)
{
    return kod.trimmed() == QLatin1String("Y") ? kYatakhane : kDiger;
}

QString TurHarfi(const QString& turMetni)
{
    const QString t = turMetni.trimmed();
    // The kind texts begin with Y, E and D, the codes TurMetni reads back, so rewording one
    // changes what is stored.
    return t.isEmpty() ? QStringLiteral("Y") : t.left(1);
}

QString KisaTurHarfi(const QString& turMetni)
{
    return turMetni.trimmed() == kYatakhane ? QStringLiteral("Y") : QStringLiteral("D");
}

QString CinsiyetMetni(int kod)
{
    switch (kod) {
    case 0: return QStringLiteral(" ");
    case 1: return QStringLiteral("Erkek");
    case 2: return QStringLiteral("Kız");
    default: return {};
    }
}

QString SiralamaAnahtari(const QString& odaNo)
{
    // A blank sorts before a digit, so "2" behind nine blanks precedes "10" behind eight. Longer
    // numbers are not cut.
    return odaNo.trimmed().rightJustified(kOdaUzunlugu, u' ');
}

int DoluYerSayisi(db::Database& v, const QString& bina, const QString& kat, const QString& oda, bool dolap)
{
    // A column name cannot be bound as a parameter, so one of two fixed names is put into the
    // text.
    const QString kolon = dolap ? QStringLiteral("A_Ogr_Dolap_No") : QStringLiteral("A_Ogr_Yatak_No");
    const int n = int(v.scalar(QStringLiteral("SELECT COUNT(A_Ogr_Konaklik_No) FROM OgrenciKonaklik "
                                              "WHERE A_Ogr_Bina_No=? AND A_Ogr_Kat_No=? AND A_Ogr_Oda_No=? "
                                              "AND %1 IS NOT NULL AND %1<>''")
                                   .arg(kolon),
                               {bina, kat, oda})
                          .asInt());
    // Only a bed count of zero falls through to the study seats: three students placed without bed
    // numbers and twelve seats give 12.
    if (dolap || n != 0) return n;
    return int(v.scalar(QStringLiteral("SELECT COUNT(Etud_Konaklik_No) FROM EtutOgrencileri "
                                       "WHERE Etud_Bina_No=? AND Etud_Kat_No=? AND Etud_Oda_No=?"),
                        {bina, kat, oda})
                   .asInt());
}

OdaKullanimi OdaKullanimiOku(db::Database& v, const QString& bina, const QString& kat, const QString& oda)
{
    OdaKullanimi k;
    k.ogrenci = int(v.scalar(QStringLiteral("SELECT COUNT(*) FROM OgrenciKonaklik "
                                            "WHERE A_Ogr_Bina_No=? AND A_Ogr_Kat_No=? AND A_Ogr_Oda_No=?"),
                             {bina, kat, oda})
                        .asInt());
    k.etut = int(v.scalar(QStringLiteral("SELECT COUNT(*) FROM EtutOgrencileri "
                                         "WHERE Etud_Bina_No=? AND Etud_Kat_No=? AND Etud_Oda_No=?"),
                          {bina, kat, oda})
                     .asInt());
    // Without this table the count stays 0, and bos() then rests on the other two.
    if (v.tableExists("GorevYeri"))
        k.gorevYeri = int(v.scalar(QStringLiteral("SELECT COUNT(*) FROM GorevYeri "
                                                  "WHERE GY_Bina_No=? AND GY_Kat_No=? AND GY_Oda_No=?"),
                                   {bina, kat, oda})
                              .asInt());
    return k;
}

QString OdaEtiketi(db::Database& v, const QString& bina, const QString& kat, const QString& oda)
{
    db::Recordset rs = v.query(QStringLiteral("SELECT ODA_Aciklama FROM Oda "
                                              "WHERE ODA_Bina_No=? AND ODA_Kat_No=? AND ODA_Oda_No=?"),
                               {bina, kat, oda});
    if (rs.eof()) return {};
    return YerEtiketi(core::Metin(rs.fields(0).value()), bina, kat, oda);
}

QString YerEtiketi(const QString& aciklama, const QString& bina, const QString& kat, const QString& oda)
{
    // The shared builder takes the description last; as all four are QString, a swapped order
    // would still compile.
    return core::YerEtiketi(bina, kat, oda, aciklama);
}

QString GecersizYatakMetni(const QStringList& ogrenciler)
{
    if (ogrenciler.isEmpty()) return {};
    return QStringLiteral("Yatak numarası geçersiz öğrenciler (kayıtlı hâlleriyle kalır): ") +
           ogrenciler.join(QStringLiteral(", "));
}

bool AlternatifYatakGosterilir()
{
    return QFileInfo::exists(sys::resolvePath(core::oturum().ProgramKlasoru + QStringLiteral("/ZENKAR.INI")));
}

OgrenciYeri OgrenciYeriOku(db::Database& v, qint64 konaklikNo)
{
    OgrenciYeri y;
    db::Recordset k = v.query(QStringLiteral("SELECT A_Ogr_Konaklik_No, A_Ogr_Bina_No, A_Ogr_Kat_No, A_Ogr_Oda_No, "
                                             "A_Ogr_Yatak_No, A_Ogr_Dolap_No FROM OgrenciKonaklik "
                                             "WHERE A_Ogr_Konaklik_No=?"),
                              {konaklikNo});
    if (k.eof()) return y;
    y.konaklikNo = k.fields(0).asInt();
    y.bina = core::Metin(k.fields(1).value());
    y.kat = core::Metin(k.fields(2).value());
    y.oda = core::Metin(k.fields(3).value());
    y.yatak = core::Metin(k.fields(4).value());
    y.dolap = core::Metin(k.fields(5).value());
    // Below 1 no name is looked up, though the placement read above is still returned.
    if (y.konaklikNo < 1) return y;
    db::Recordset g = v.query(QStringLiteral("SELECT Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif FROM OgrenciGenel "
                                             "WHERE Ogr_Konaklik_No=?"),
                              {y.konaklikNo});
    if (!g.eof()) {
        y.numara = g.fields(0).asInt();
        y.adi = core::Metin(g.fields(1).value());
        y.soyadi = core::Metin(g.fields(2).value());
        y.sinif = core::Metin(g.fields(3).value());
    }
    return y;
}

double OndalikOku(const QString& metin, bool* gecerli)
{
    QString t = metin.trimmed();
    t.replace(u',', u'.');
    bool ok = true;
    double d = 0;
    if (!t.isEmpty()) {
        for (QChar c : t)
            if (!(c.isDigit() && c.unicode() < 128) && c != u'.') ok = false;
        if (ok) d = t.toDouble(&ok);
    }
    if (gecerli) *gecerli = ok;
    // Refused text and empty text both give 0; only gecerli tells them apart.
    return ok ? d : 0;
}

}  // namespace rooms
