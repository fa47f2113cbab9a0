#include "classview/ui/FQZ4.h"

TFQZ4::TFQZ4(QWidget* Parent) : QMainWindow(Parent)
{
    setObjectName(QStringLiteral("FQZ4"));
    setWindowTitle(QStringLiteral("QZ4: Prognose- und Abschlussberechnungen"));
}
