#include "platform/ui/application.h"

#include <QApplication>
#include <QFont>
#include <gtest/gtest.h>
#include <cstdlib>

int main(int argc, char** argv)
{
    // Screens are tested headless unless the caller asks for a display.
    if (!std::getenv("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    // Failures in event handlers end in a message, as in the program.
    ui::application app(argc, argv);
    // The face the program lays its screens out for (see main.cpp).
    QApplication::setFont(QFont("Liberation Sans", 8));
    return RUN_ALL_TESTS();
}
