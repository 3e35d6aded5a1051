/*
 * Stores a description without its last character; an empty text throws and leaves the old one.
 */
#include "net/CInterface.h"

#include "platform/WtError.h"

void CInterface::setInterfaceDescription(const QString& vData) {
    if (vData.isEmpty())
        throw WtError(WtError::InvalidArgument,
                      QStringLiteral("Invalid procedure call or argument"));
    m_InterfaceDescription = vData.left(vData.size() - 1);
}
