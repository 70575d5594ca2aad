#pragma once
// Checks what a store's save told (core::KayitBildirimi): whether it went
// through, what it came to, and the key words of its sentence.
//
//   EXPECT_TRUE(Bildirim(depo.kaydet(...), false, core::KayitTuru::Eklenmis, "kaydedilmiş"));

#include "core/KayitBildirimi.h"

#include <gtest/gtest.h>

namespace testsupport {

// `kelime`: words the sentence holds ("" for any); nullptr: the notice
// tells nothing.
inline ::testing::AssertionResult Bildirim(const core::KayitBildirimi& b, bool kaydedildi, core::KayitTuru tur,
                                           const char* kelime = "")
{
    const bool metinUyar = kelime ? b.metin.contains(QString::fromUtf8(kelime)) : b.metin.isEmpty();
    if (b.kaydedildi == kaydedildi && b.tur == tur && metinUyar)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "kaydedildi=" << b.kaydedildi << " tur=" << int(b.tur) << " metin=\""
                                         << b.metin.toStdString() << "\"; beklenen kaydedildi=" << kaydedildi
                                         << " tur=" << int(tur) << " metin "
                                         << (kelime ? "\"" + std::string(kelime) + "\" içeren" : std::string("boş"));
}

}  // namespace testsupport
