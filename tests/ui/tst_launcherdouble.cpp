#include "launcher/vandrel.h"
#include "recordinglauncher.h"

#include <QMetaMethod>
#include <QMetaProperty>
#include <QtTest>

// The screen tests drive the documents through RecordingLauncher, so they only say something
// about the program while the double offers QML exactly the launcher's script interface.
class TestLauncherDouble : public QObject
{
    Q_OBJECT

private slots:
    void doubleOffersEverythingTheLauncherOffers();
    void doubleOffersNothingTheLauncherLacks();
};

namespace
{

QString kindOf(const QMetaMethod &method)
{
    switch (method.methodType()) {
    case QMetaMethod::Signal:
        return QStringLiteral("signal");
    case QMetaMethod::Slot:
        return QStringLiteral("slot");
    default:
        return QStringLiteral("method");
    }
}

// What QML sees of a class beyond QObject: its non-private methods with their kind, result,
// parameter types and names, and its properties with their type, access and change signal.
QStringList scriptInterface(const QMetaObject &metaObject)
{
    QStringList members;
    for (int i = QObject::staticMetaObject.methodCount(); i < metaObject.methodCount(); ++i) {
        const QMetaMethod method = metaObject.method(i);
        if (method.access() == QMetaMethod::Private)
            continue;
        QStringList parameters;
        for (int p = 0; p < method.parameterCount(); ++p) {
            parameters.append(QString::fromLatin1(method.parameterTypes().at(p) + ' ' +
                                                  method.parameterNames().at(p)));
        }
        members.append(QStringLiteral("%1 %2 %3(%4)")
                           .arg(kindOf(method), QString::fromLatin1(method.typeName()),
                                QString::fromLatin1(method.name()), parameters.join(", ")));
    }
    for (int i = QObject::staticMetaObject.propertyCount(); i < metaObject.propertyCount(); ++i) {
        const QMetaProperty property = metaObject.property(i);
        members.append(QStringLiteral("property %1 %2%3%4 notify %5")
                           .arg(QString::fromLatin1(property.typeName()),
                                QString::fromLatin1(property.name()),
                                property.isReadable() ? QStringLiteral(" read") : QString(),
                                property.isWritable() ? QStringLiteral(" write") : QString(),
                                QString::fromLatin1(property.notifySignal().methodSignature())));
    }
    return members;
}

QStringList missingFrom(const QStringList &members, const QStringList &wanted)
{
    QStringList missing;
    for (const QString &member : wanted) {
        if (!members.contains(member))
            missing.append(member);
    }
    return missing;
}

const QString versionProperty =
    QStringLiteral("property QString versionString read notify versionChanged(QString)");

} // namespace

void TestLauncherDouble::doubleOffersEverythingTheLauncherOffers()
{
    const QStringList launcher = scriptInterface(Vandrel::staticMetaObject);
    QVERIFY2(launcher.contains(versionProperty), qPrintable(launcher.join('\n')));

    const QStringList missing =
        missingFrom(scriptInterface(RecordingLauncher::staticMetaObject), launcher);
    QVERIFY2(missing.isEmpty(), qPrintable("missing on the double:\n" + missing.join('\n')));
}

void TestLauncherDouble::doubleOffersNothingTheLauncherLacks()
{
    QStringList extra = missingFrom(scriptInterface(Vandrel::staticMetaObject),
                                    scriptInterface(RecordingLauncher::staticMetaObject));
    // The double's own report of each recorded call, for tests that watch the order of events.
    QVERIFY(extra.removeOne(QStringLiteral("signal void called(QString call)")));
    QVERIFY2(extra.isEmpty(), qPrintable("unknown to the launcher:\n" + extra.join('\n')));
}

QTEST_GUILESS_MAIN(TestLauncherDouble)
#include "tst_launcherdouble.moc"
