// A folder of the model given no row in the table.
