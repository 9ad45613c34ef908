# Sources of src/notelink
