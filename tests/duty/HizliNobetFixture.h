#pragma once
// The duty fixture with students in the year file, for the quick entry and
// the month views, which list students by name.

#include "tests/duty/NobetFixture.h"

namespace dutytest {

class HizliNobetFixture : public NobetFixture {
protected:
    void SetUp() override
    {
        NobetFixture::SetUp();
        // The quick entry's node.
        core::oturum().YazmaYetkileri.insert(QStringLiteral("P7"), QStringLiteral("1"));
    }
    void ogrenciEkle(qint64 no, const QString& adi, const QString& soyadi)
    {
        yil_.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Adi, Ogr_Soyadi) VALUES (?,?,?)",
                     {no, adi, soyadi}, db::FailOnError);
    }
};

}  // namespace dutytest
