#pragma once
// The gas in place of a reservoir on the deliverability model: the cumulative gas at the last row
// of its first deliverability table, or the gas in place as it stands when the table has no rows.
// The reservoir dialog stores it on OK and the reader on reading, so that a project read and a
// dialog closed without an edit hold the same gas in place.
float DeliverabilityTableGas(int reservoir);
