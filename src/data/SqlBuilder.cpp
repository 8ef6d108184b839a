/*
 * Each bound value gets the next parameter name in call order, :p1, :p2 and so on, and is kept in
 * m_params beside it, so the statement's placeholders and the parameter list always match.
 */
#include "data/SqlBuilder.h"

QString SqlBuilder::bind(const QVariant& value)
{
    // Named from the count so far: the third value bound is :p3.
    const QString name = QStringLiteral(":p%1").arg(m_params.size() + 1);
    m_params.append({name, value});
    return name;
}

SqlBuilder& SqlBuilder::add(const QString& fragment)
{
    m_sql += fragment;
    return *this;
}

SqlBuilder& SqlBuilder::add(const QString& fragment, const QVariant& value)
{
    m_sql += fragment.arg(bind(value));
    return *this;
}

SqlBuilder& SqlBuilder::add(const QString& fragment, const QVariant& v1, const QVariant& v2)
{
    // Bound in argument order, so v1 gets the lower number.
    const QString n1 = bind(v1);
    const QString n2 = bind(v2);
    m_sql += fragment.arg(n1, n2);
    return *this;
}

SqlBuilder& SqlBuilder::addLike(const SqlDialect& dialect, const QString& prefix,
                                const QString& column, const QString& pattern)
{
    m_sql += prefix + dialect.likeNoCase(column, bind(pattern)) + QLatin1Char(' ');
    return *this;
}

SqlBuilder& SqlBuilder::addList(const QString& fragment, const QStringList& values)
{
    QStringList names;
    for (const QString& v : values)
        names << bind(v);
    // An empty list gives "in (NULL)", which matches no row.
    m_sql += fragment.arg(names.isEmpty() ? QStringLiteral("NULL") : names.join(QLatin1Char(',')));
    return *this;
}

SqlBuilder& SqlBuilder::addRestriction(const SessionData& session, const QString& empColumn,
                                       const QString& deptColumn)
{
    // The column goes in first while %1 is put back, so the later add fills it with the parameter
    // name.
    if (session.XtFlag == 1)
        add(QStringLiteral("and (%1 = %2) ").arg(empColumn, QStringLiteral("%1")),
            session.OperName);
    else if (session.XtFlag == 2)
        addList(QStringLiteral("and (%1 in (%2)) ").arg(deptColumn, QStringLiteral("%1")),
                session.departments());
    return *this;
}
