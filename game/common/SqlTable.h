#pragma once

#include <sqlite3.h>

#include <string>

// One whole-table query of an SQLite database, read by column position. The cells are the column
// names followed by the rows; after the names each table carries a number of rows that are not
// data (descriptions for the table's editors), which forEachRow skips. No handle reads nothing.
class SqlTable {
public:
    SqlTable(sqlite3* handle, const std::string& sql);
    ~SqlTable();

    bool isRead() const { return m_read; }
    int getColumns() const { return m_columns; }
    int getRows() const { return m_rows; }
    char** getCells() const { return m_cells; }

    // Calls read(cells, cursor) once per data row, the cursor on the first cell of the row (the
    // reader advances it). Nothing when the table has no data row, or fewer columns than the
    // reader takes (logged: such a row would run off the result).
    template <typename Reader>
    void forEachRow(int nonDataRows, int columnsNeeded, Reader read) const
    {
        if (!hasColumns(columnsNeeded) || m_rows <= nonDataRows) {
            return;
        }
        for (int row = 1 + nonDataRows; row <= m_rows; ++row) {
            int cursor = row * m_columns;
            read(m_cells, cursor);
        }
    }

    // Calls read(cells, cursor) on the first result row, when there is one.
    template <typename Reader>
    bool firstRow(int columnsNeeded, Reader read) const
    {
        if (!hasColumns(columnsNeeded) || m_rows < 1) {
            return false;
        }
        int cursor = m_columns;
        read(m_cells, cursor);
        return true;
    }

    // Cell readers: a NULL cell is an empty text, numbers are read by their leading digits.
    static std::string text(char** cells, int index);
    static int integer(char** cells, int index);
    static float decimal(char** cells, int index);
    static bool flag(char** cells, int index);

private:
    bool hasColumns(int needed) const;

    SqlTable(const SqlTable&) = delete;
    SqlTable& operator=(const SqlTable&) = delete;

    std::string m_sql;
    char** m_cells = nullptr;
    int m_rows = 0;
    int m_columns = 0;
    bool m_read = false;
};
