; preamble omitted
