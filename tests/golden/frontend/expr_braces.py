{}
{1}
{k: v for k, v in items}
{1: 2, 3: 4}
