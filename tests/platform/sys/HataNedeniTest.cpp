/*
 * Pins down the Turkish wording given for errno values and for a file that could not be written.
 */
#include "platform/sys/HataNedeni.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

namespace {

// The causes a clerk meets, in Turkish; never the system's own text.
TEST(HataNedeni, CausesAreTurkishNeverTheSystemsText)
{
    struct Case {
        int e;
        const char* cause;
    };
    const Case cases[] = {
        {ENOSPC, "diskte yer kalmadı"},
        {EDQUOT, "kullanıcının disk kotası doldu"},
        {EACCES, "bu dosyaya ya da klasöre yazma izni yok"},
        {EROFS, "disk yalnızca okunabilir"},
        {ENAMETOOLONG, "dosya adı çok uzun"},
        {EMFILE, "aynı anda açık tutulabilecek dosya sayısı doldu"},
        {ELOOP, "dosya başka bir yeri gösteren bir bağlantı; bağlantının üzerine yazılmaz"},
        {4242, "sistem hatası 4242"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sys::hataNedeni(c.e), QString::fromUtf8(c.cause)) << c.e;
        // 4242 stands for a number without a cause of its own: the answer then carries the bare
        // number, and strerror's wording must be absent even there.
        EXPECT_FALSE(sys::hataNedeni(c.e).contains(QString::fromLocal8Bit(std::strerror(c.e)))) << c.e;
    }
    // Of the path only the last component is quoted; the ENOSPC cause from the table follows the
    // colon.
    EXPECT_EQ(sys::dosyaYazilamadi(QStringLiteral("/kok/1/Data/YEDEK/KON12026-2027.ZIP"), ENOSPC),
              QStringLiteral("'KON12026-2027.ZIP' dosyası yazılamadı: diskte yer kalmadı."));
}

}  // namespace
