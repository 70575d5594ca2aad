#pragma once
// The student fixture with the rights of the year-grid screens granted,
// morning-and-noon mode, a scripted prompter and helpers for the rows the
// roll-call screens read and write.

#include "platform/sys/ScriptedPrompter.h"
#include "tests/students/OgrenciFixture.h"

namespace attendancetest {

class YilIzgarasiFixture : public studenttest::OgrenciFixture {
protected:
    void SetUp() override
    {
        OgrenciFixture::SetUp();
        core::oturum().YazmaYetkileri.insert(QStringLiteral("D9"), QStringLiteral("1"));
        core::oturum().YazmaYetkileri.insert(QStringLiteral("G1"), QStringLiteral("1"));
        core::oturum().TamGun = false;
    }
    void ogrenci(db::Database& v, qint64 no, const QString& adi, const QString& soyadi, const QString& sinif,
                 qint64 okulNo = 0)
    {
        v.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif) "
                  "VALUES (?,?,?,?,?)",
                  {no, okulNo ? okulNo : no + 1000, adi, soyadi, sinif}, db::FailOnError);
    }
    void devam(db::Database& v, qint64 no, const QVariant& sabah, const QVariant& oglen)
    {
        v.execute("INSERT INTO OgrenciDevamsizlik (D_Ogr_Konaklik_No, D_Sabah, D_Oglen) VALUES (?,?,?)",
                  {no, db::Value::fromVariant(sabah), db::Value::fromVariant(oglen)}, db::FailOnError);
    }
    // The stored D_Sabah or D_Oglen of a student.
    QString dizi(db::Database& v, qint64 no, const char* sutun)
    {
        return alan(v, QStringLiteral("SELECT %1 FROM OgrenciDevamsizlik WHERE D_Ogr_Konaklik_No=?").arg(sutun), {no});
    }
    qint64 satirSayisi(db::Database& v) { return sayi(v, "SELECT Count(*) FROM OgrenciDevamsizlik"); }

    static QString metin(std::initializer_list<std::pair<int, QChar>> kodlar, int uzunluk = 374)
    {
        QString t(uzunluk, u' ');
        for (auto [sira, kod] : kodlar) t[sira - 1] = kod;
        return t;
    }

    sys::ScriptedPrompter p_;
    sys::ScopedPrompter use_{sys::setPrompter, p_};
};

}  // namespace attendancetest
