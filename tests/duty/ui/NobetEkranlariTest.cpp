#include "duty/ui/NobetEkranlari.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

// Every registered screen has a node of its own and is listed once.
TEST(NobetEkranlari, EachScreenOnceWithItsNode)
{
    const QStringList adlar = duty::Ekranlar();
    EXPECT_EQ(QSet<QString>(adlar.begin(), adlar.end()).size(), adlar.size());
    for (const QString& e : adlar)
        EXPECT_FALSE(duty::EkraninDugumu(e).isEmpty()) << qPrintable(e);
    EXPECT_TRUE(duty::EkraninDugumu(QStringLiteral("YokBoyleEkran")).isEmpty());
}

}  // namespace
