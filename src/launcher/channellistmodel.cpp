/*
 * Holds one Channel record per configured channel and exposes it to views through item roles.
 * setChannels() rebuilds the rows with a model reset. The three setters each change one row and
 * emit dataChanged only for the roles whose value moved, plus checkedChannelsChanged on a row's
 * first control answer. Row numbers are channel numbers, so every per-channel accessor and setter
 * checks hasRow() first.
 */
#include "launcher/channellistmodel.h"

ChannelListModel::ChannelListModel(QObject *parent) : QAbstractListModel(parent) {}

void ChannelListModel::setChannels(const QStringList &names)
{
    const int before = m_channels.size();
    beginResetModel();
    m_channels.clear();
    for (const QString &name : names)
        m_channels.append(Channel{name, Unknown, false, false, QString(), 0});
    endResetModel();
    // countChanged comes only when the number of rows differs: replacing six channels with six
    // others emits the reset alone.
    if (m_channels.size() != before)
        emit countChanged();
}

int ChannelListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_channels.size();
}

QVariant ChannelListModel::data(const QModelIndex &index, int role) const
{
    // Rejects invalid indexes and ones with a valid parent, answering an empty QVariant.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Channel &channel = m_channels.at(index.row());
    switch (role) {
    case GameNoRole:
        return index.row();
    case Qt::DisplayRole:
    case NameRole:
        return channel.name;
    case ControlAnswerRole:
        return channel.controlAnswer;
    case CheckedRole:
        return channel.controlAnswer != Unknown;
    case AvailableRole:
        return channel.controlAnswer == Available;
    case LiveStateKnownRole:
        return channel.liveStateKnown;
    case LiveRole:
        return channel.live;
    case GameTitleRole:
        return channel.gameTitle;
    case PictureRevisionRole:
        return channel.pictureRevision;
    default:
        return {};
    }
}

QHash<int, QByteArray> ChannelListModel::roleNames() const
{
    return {
        {GameNoRole, "gameNo"},
        {NameRole, "name"},
        {ControlAnswerRole, "controlAnswer"},
        {CheckedRole, "checked"},
        {AvailableRole, "available"},
        {LiveStateKnownRole, "liveStateKnown"},
        {LiveRole, "live"},
        {GameTitleRole, "gameTitle"},
        {PictureRevisionRole, "pictureRevision"},
    };
}

ChannelListModel::ControlAnswer ChannelListModel::controlAnswer(int gameNo) const
{
    return hasRow(gameNo) ? m_channels.at(gameNo).controlAnswer : Unknown;
}

QString ChannelListModel::gameTitle(int gameNo) const
{
    return hasRow(gameNo) ? m_channels.at(gameNo).gameTitle : QString();
}

QList<int> ChannelListModel::checkedChannels() const
{
    QList<int> checked;
    for (int gameNo = 0; gameNo < m_channels.size(); ++gameNo) {
        if (m_channels.at(gameNo).controlAnswer != Unknown)
            checked.append(gameNo);
    }
    return checked;
}

void ChannelListModel::setControlAnswer(int gameNo, bool available)
{
    if (!hasRow(gameNo))
        return;
    Channel &channel = m_channels[gameNo];
    const ControlAnswer answer = available ? Available : Unavailable;
    // A repeated answer changes nothing and emits nothing.
    if (channel.controlAnswer == answer)
        return;
    const bool firstAnswer = channel.controlAnswer == Unknown;
    const bool availableBefore = channel.controlAnswer == Available;
    channel.controlAnswer = answer;
    // From Unknown to Unavailable the roles are ControlAnswer and Checked. From Available to
    // Unavailable they are ControlAnswer and Available. From Unknown to Available all three
    // change.
    QVector<int> roles{ControlAnswerRole};
    if (firstAnswer)
        roles.append(CheckedRole);
    if (availableBefore != available)
        roles.append(AvailableRole);
    rowChanged(gameNo, roles);
    if (firstAnswer)
        emit checkedChannelsChanged();
}

void ChannelListModel::setLiveState(int gameNo, bool live, const QString &gameTitle)
{
    if (!hasRow(gameNo))
        return;
    Channel &channel = m_channels[gameNo];
    QVector<int> roles;
    // The roles are gathered before the fields change, since they compare old with new values; the
    // fields are then written even when equal.
    if (!channel.liveStateKnown)
        roles.append(LiveStateKnownRole);
    if (channel.live != live)
        roles.append(LiveRole);
    if (channel.gameTitle != gameTitle)
        roles.append(GameTitleRole);
    channel.liveStateKnown = true;
    channel.live = live;
    channel.gameTitle = gameTitle;
    if (!roles.isEmpty())
        rowChanged(gameNo, roles);
}

void ChannelListModel::notePicture(int gameNo)
{
    if (!hasRow(gameNo))
        return;
    // The count only grows, so a view bound to it sees a new value with every picture, even one
    // equal to the last.
    ++m_channels[gameNo].pictureRevision;
    rowChanged(gameNo, {PictureRevisionRole});
}

void ChannelListModel::rowChanged(int gameNo, const QVector<int> &roles)
{
    // A list model has one column, so the row alone makes the index.
    const QModelIndex changed = index(gameNo);
    emit dataChanged(changed, changed, roles);
}
