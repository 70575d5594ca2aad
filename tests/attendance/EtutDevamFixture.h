#pragma once
// The fixture of the study-hall entry: the write right of its node, three
// students (12 home on Mondays), and helpers that store and list ETUTDEVAM
// rows as a plain text per row.

#include "tests/attendance/YilIzgarasiFixture.h"

#include <QStringList>

namespace attendancetest {

class EtutDevamFixture : public YilIzgarasiFixture {
protected:
    void SetUp() override
    {
        YilIzgarasiFixture::SetUp();
        core::oturum().YazmaYetkileri.insert(QStringLiteral("D12"), QStringLiteral("1"));
        ogrenci(yil_, 11, "Ali", "Kaya", "9-A");
        ogrenci(yil_, 12, "Ayşe", "Şahin", "10-B");
        ogrenci(yil_, 13, "Can", "Işık", "11-C");
        yil_.execute("INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No, A_Ogr_EvciDonus) VALUES (12, '2')", {},
                     db::FailOnError);
    }
    // A row stored earlier, with the time "eski".
    void satir(qint64 no, const char* tarih, int etut, const char* tur, const char* aciklama = " ", qint64 oda = 0)
    {
        yil_.execute("INSERT INTO ETUTDEVAM (LNGOGRNO, TXTTARIH, LNGETUTNO, TXTSAAT, TXTDEVAMSIZLIKTURU, TXTACIKLAMA, "
                     "LNGODANO) VALUES (?,?,?,'eski',?,?,?)",
                     {no, tarih, etut, tur, aciklama, oda}, db::FailOnError);
    }
    // Every stored row as "no date period time kind |note| room", sorted.
    QStringList satirlar()
    {
        QStringList l;
        db::Recordset rs = yil_.query("SELECT LNGOGRNO, TXTTARIH, LNGETUTNO, TXTSAAT, TXTDEVAMSIZLIKTURU, TXTACIKLAMA, "
                                      "LNGODANO FROM ETUTDEVAM");
        for (; !rs.eof(); rs.moveNext())
            l << QStringLiteral("%1 %2 %3 %4 %5 |%6| %7")
                     .arg(rs.fields(0).asInt())
                     .arg(rs.fields(1).asString(), QString::number(rs.fields(2).asInt()), rs.fields(3).asString(),
                          rs.fields(4).asString(), rs.fields(5).asString())
                     .arg(rs.fields(6).asInt());
        l.sort();
        return l;
    }
};

}  // namespace attendancetest
